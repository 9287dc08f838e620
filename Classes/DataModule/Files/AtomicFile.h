// Replacing files so that, whatever happens on the way, they hold either all the old bytes or all the new.
#pragma once

#include <optional>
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
/// them, and ends in a line that counts and checks them, is put in place, which decides the commit; the files are
/// renamed over the old ones, and the record is removed. A single file needs no record.
///
/// While a record is in place, every file beside a place that it may name is that commit's, whole and synced: no
/// write of a file of the folder begins before the commit is finished. So a commit that a failure or a kill cut short
/// once it was decided is finished by the next one, which fails while it cannot; until then the folder's files are
/// read as the commit left them (`committedPathOf`).
[[nodiscard]] bool replaceFilesTogether(const std::string& record, const std::vector<FileReplacement>& files);

/// Whether a decided commit is still to be finished. A record that cannot even be looked at counts as one.
[[nodiscard]] bool isCommitPending(const std::string& record);

/// Where the newest bytes of `path` are: beside it while a decided commit has yet to put them in place, else in it.
/// Empty when that cannot be told now: a file is beside it, and either it or the record cannot be looked at.
[[nodiscard]] std::optional<std::string> committedPathOf(const std::string& record, const std::string& path);

/// Finishes a decided commit that was cut short. True when none is pending any more; false, with nothing renamed or
/// removed, when its record cannot be read whole.
[[nodiscard]] bool finishPendingCommit(const std::string& record);

/// What a launch found of the commits of a folder.
enum class Settlement {
    /// None had been decided; what one left beside the files, if anything, is gone.
    Clean,
    /// One had been decided, and is finished now.
    Finished,
    /// Its record is there but was damaged or could not be read, and the commit is finished from the files beside,
    /// which can only be that commit's.
    FinishedFromTheFilesBeside,
    /// One is decided and cannot be finished now: the files are read as it left them, and the next save tries again.
    Pending,
};

/// For a launch, before anything reads the files: finishes a commit whose record is in place, and removes the files
/// beside `paths` that one left before it was decided. `paths` are all the files that the record's commits replace.
/// A record that is damaged, or that cannot be read even when tried again, is finished from the files beside, when
/// each of them can be looked at; and the record is taken away, a folder in its place too.
Settlement settleReplacement(const std::string& record, const std::vector<std::string>& paths);

/// Renames a file to the first free name of "<path>.unreadable", "<path>.unreadable2" and so on.
/// True also when there is no such file.
[[nodiscard]] bool setFileAside(const std::string& path);

}  // namespace nubbo
