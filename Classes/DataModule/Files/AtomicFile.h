// Replacing a file so that, whatever happens on the way, it holds either all the old bytes or all the new.
#pragma once

#include <string>
#include <string_view>

namespace nubbo {

/// Writes beside the file, syncs, renames and syncs the folder. Every write of a player's file goes through this.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// Puts a finished file in the place of another in the same folder, just as durably.
[[nodiscard]] bool replaceFile(const std::string& finished, const std::string& path);

/// Renames a file to the first free name of "<path>.unreadable", "<path>.unreadable2" and so on.
/// True also when there is no such file.
[[nodiscard]] bool setFileAside(const std::string& path);

}  // namespace nubbo
