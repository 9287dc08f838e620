// Reading files. Nothing here reports a missing file: only the caller knows whether it had to be there.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// An absolute path stays as it is; any other lies in the application's package. All below take either kind.
std::string fullPath(std::string_view path);
/// The path of a file called `name` in the same folder as `path`.
std::string siblingPath(std::string_view path, std::string_view name);

/// False for a folder.
bool fileExists(std::string_view path);
std::optional<Bytes> readFile(std::string_view path);
std::optional<std::string> readTextFile(std::string_view path);

}  // namespace engine
