// Replacing files so that, whatever happens on the way, they hold either all the old bytes or all the new.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubbo {

/// Writes beside the file, syncs, renames and syncs the folder. Whatever stood beside the file is taken away first, and
/// the write fails while it cannot be. Every write of a player's file goes through this or through
/// `replaceFilesTogether`.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// Puts a finished file in the place of another in the same folder, just as durably.
[[nodiscard]] bool replaceFile(const std::string& finished, const std::string& path);

/// A file's new bytes.
struct FileReplacement {
    std::string path;
    std::string bytes;
};

/// What a look at a file beside its place finds of it.
enum class Wholeness { Whole, Broken, Unknown };

/// A folder whose files are replaced together: the record that decides each commit, every file that a commit may
/// replace, and how to tell that a file beside its place holds a whole file of its kind, or cannot be read now.
struct CommitFolder {
    std::string record;
    std::vector<std::string> paths;
    std::function<Wholeness(const std::string& path)> wholenessOf;
};

/// Replaces files of one folder as one commit. Each is written and synced beside its place; then a record that names
/// them, and ends in a line that counts and checks them, is put in place, which decides the commit; the files are
/// renamed over the old ones, and the record is removed. A single file needs no record.
///
/// While a record is in place, every file beside a place that it may name is that commit's, whole and synced: no
/// write of a file of the folder begins before the commit is finished, and no commit begins while anything that it
/// did not write stands beside any of the folder's places. So a commit that a failure or a kill cut short once it was
/// decided is finished by the next one, which fails while it cannot; until then the folder's files are read as the
/// commit left them (`committedPathOf`).
[[nodiscard]] bool replaceFilesTogether(const CommitFolder& folder, const std::vector<FileReplacement>& files);

/// Whether a decided commit is still to be finished. A record that cannot even be looked at counts as one.
[[nodiscard]] bool isCommitPending(const std::string& record);

/// Where the newest bytes of `path` are: beside it while a decided commit has yet to put them in place, else in it.
/// Empty when that cannot be told now: a file is beside it, and either it or the record cannot be looked at.
[[nodiscard]] std::optional<std::string> committedPathOf(const std::string& record, const std::string& path);

/// Finishes a decided commit that was cut short, as a launch's settling does (`settleReplacement`), from its record or,
/// when that is damaged or cannot be read, from the files beside. True when none is pending any more.
[[nodiscard]] bool finishPendingCommit(const CommitFolder& folder);

/// What a launch found of the commits of a folder.
enum class Settlement {
    /// None had been decided; what stood beside the files, if anything, is gone, or else logged and left to the next
    /// commit, which fails while it cannot take it away.
    Clean,
    /// One had been decided, and is finished now.
    Finished,
    /// Its record is there but was damaged or could not be read, and the commit is finished from the files beside,
    /// which can only be that commit's.
    FinishedFromTheFilesBeside,
    /// One is decided and cannot be finished now: the files are read as it left them, and the next save tries again.
    Pending,
};

/// For a launch, before anything reads the files: finishes a commit whose record is in place, and takes away what
/// stands beside the folder's places when no record is: what a commit left before it was decided, or anything else.
/// A record that is damaged, or that cannot be read even when tried again, is finished from the files beside, when
/// each of them can be looked at; and the record is taken away, a folder in its place too.
///
/// Finishing a commit from the files beside puts in place only one that is whole: one that is not (left by a removal
/// that failed, or damaged on the disk) is taken away and the file in its place is kept. One that cannot be read now
/// leaves the commit pending.
Settlement settleReplacement(const CommitFolder& folder);

/// Renames a file, or whatever else is there, to the first free name of "<path>.unreadable", "<path>.unreadable2" and
/// so on. True also when there is nothing there.
[[nodiscard]] bool setFileAside(const std::string& path);

/// Takes away what stands in a place that holds nothing of the player's: a file, a pipe or a device is removed, and so
/// is an empty folder; one with something in it is set aside. True when nothing is there any more.
[[nodiscard]] bool takeAway(const std::string& path);

}  // namespace nubbo
