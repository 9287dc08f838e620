// Replacing files so that, whatever happens on the way, they hold either all the old bytes or all the new.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubbo {

/// Writes beside the file, syncs, renames and syncs the folder. Every write of a player's file goes through this or
/// through `replaceFilesTogether`.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// Puts a finished file in the place of another in the same folder, just as durably.
[[nodiscard]] bool replaceFile(const std::string& finished, const std::string& path);

/// A file's new bytes.
struct FileReplacement {
    std::string path;
    std::string bytes;
};

/// Replaces files of one folder as one commit. Each is written and synced beside its place; then a record that names
/// them is put in place, which decides the commit; the files are renamed over the old ones, and the record is
/// removed. So after a kill at any moment, and once `settleReplacement` has run, the folder holds all of the old files
/// or all of the new. A single file needs no record. A commit that a failure cut short after its record was in place
/// is finished by the next one, which fails when it cannot do that.
[[nodiscard]] bool replaceFilesTogether(const std::string& record, const std::vector<FileReplacement>& files);

/// What a commit left when it was killed: finishes one whose record is in place, and removes the files beside
/// `paths` that one left before it was decided. For a launch, before anything reads the files.
void settleReplacement(const std::string& record, const std::vector<std::string>& paths);

/// Renames a file to the first free name of "<path>.unreadable", "<path>.unreadable2" and so on.
/// True also when there is no such file.
[[nodiscard]] bool setFileAside(const std::string& path);

}  // namespace nubbo
