#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::optional<std::string> readFile(const std::string& path);

/// Creates the folders on the way. A reader sees the old file or the new one, never a part.
void writeFileAtomically(const std::string& path, std::string_view bytes);

/// The files at any depth under `root`/`folder` whose names end in `suffix`: sorted, and relative to `root`.
std::vector<std::string> listFiles(const std::string& root, const std::string& folder, std::string_view suffix);

/// A short text that changes when the bytes do.
std::string fingerprint(std::string_view bytes);

}  // namespace bake
