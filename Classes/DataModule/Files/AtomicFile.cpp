#include "DataModule/Files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>

#include "Core/Format.h"
#include "Core/Report.h"
#include "Files/Files.h"

namespace nubbo {
namespace {

constexpr mode_t kFileMode = 0664;
/// The record's last line: this word, the count of the names above it, and the CRC-32 of their lines.
constexpr std::string_view kRecordEnd = "end ";

/// How often a look that fails is tried in all, as a read is.
constexpr int kLookTries = 3;

enum class Presence { Absent, Present, Unknown };

Presence presenceOf(const std::string& path) {
    for (int tries = 0; tries < kLookTries; ++tries) {
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0) return Presence::Present;
        if (errno == ENOENT) return Presence::Absent;
    }
    return Presence::Unknown;
}

/// Where a file is written before it takes the place of the old one.
std::string besideOf(const std::string& path) {
    return path + "tmp";
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(written);
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// Writes a new file beside a place, in the place of whatever stood there.
bool writeFile(const std::string& path, std::string_view bytes) {
    if (!takeAway(path)) return false;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes);
    return close(file) == 0 && written;
}

/// Waits until a file, or a folder's list of names, is on the disk.
bool sync(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    // Some file systems cannot sync a folder, and say so with EINVAL.
    const bool synced = fsync(file) == 0 || errno == EINVAL;
    close(file);
    return synced;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

unsigned long checksumOf(std::string_view names) {
    return crc32(0, reinterpret_cast<const Bytef*>(names.data()), static_cast<uInt>(names.size()));
}

std::string recordText(const std::vector<FileReplacement>& files) {
    std::string names;
    for (const FileReplacement& file : files) names += nameOf(file.path) + '\n';
    return names + engine::format("%s%zu %08lx\n", kRecordEnd.data(), files.size(), checksumOf(names));
}

/// A record as a launch or a save finds it.
struct Record {
    enum class State { Absent, Unreadable, Damaged, Whole };
    State state = State::Absent;
    /// The files that it names, each in the record's own folder; only when it is whole.
    std::vector<std::string> paths;
};

bool isPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

/// The names of a record that ends in its closing line, whose count and checksum agree with the lines above it.
std::optional<std::vector<std::string>> parseRecord(std::string_view text) {
    if (!text.ends_with('\n')) return std::nullopt;
    const std::size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
    const std::string_view names = text.substr(0, lastLine);
    std::string_view end = text.substr(lastLine, text.size() - lastLine - 1);
    if (!end.starts_with(kRecordEnd)) return std::nullopt;
    end.remove_prefix(kRecordEnd.size());

    std::size_t count = 0;
    unsigned long checksum = 0;
    const auto countRead = std::from_chars(end.data(), end.data() + end.size(), count);
    if (countRead.ec != std::errc() || countRead.ptr == end.data() + end.size() || *countRead.ptr != ' ')
        return std::nullopt;
    const auto sumRead = std::from_chars(countRead.ptr + 1, end.data() + end.size(), checksum, 16);
    if (sumRead.ec != std::errc() || sumRead.ptr != end.data() + end.size() || checksum != checksumOf(names))
        return std::nullopt;

    std::vector<std::string> found;
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t lineEnd = names.find('\n', at);
        const std::string_view name = names.substr(at, lineEnd - at);
        // The record is the game's own, but none of its names may reach outside its folder.
        if (!isPlainName(name)) return std::nullopt;
        found.emplace_back(name);
        at = lineEnd + 1;
    }
    if (found.size() != count) return std::nullopt;
    return found;
}

Record readRecord(const std::string& record) {
    const engine::FileRead file = engine::readWholeFile(record);
    if (file.outcome == engine::FileRead::Outcome::Absent) return {Record::State::Absent, {}};
    if (file.outcome == engine::FileRead::Outcome::Failed) {
        // A look may still tell that there is none.
        return {presenceOf(record) == Presence::Absent ? Record::State::Absent : Record::State::Unreadable, {}};
    }
    // What is no plain file of a record's size was never put there whole.
    if (file.outcome == engine::FileRead::Outcome::Unfit) return {Record::State::Damaged, {}};
    const auto names = parseRecord(file.bytes);
    if (!names) return {Record::State::Damaged, {}};
    Record found{Record::State::Whole, {}};
    for (const std::string& name : *names) found.paths.push_back(folderOf(record) + name);
    return found;
}

/// Where a commit's files beside their places come from: the files that its record names, which it wrote itself and
/// synced before the record was put in place, or whatever the launch finds beside the places, when the record could
/// not tell.
enum class Besides { Named, Found };

/// Puts a file beside its place in the place. One that was only found there goes in only if it is whole: one that is
/// not, such as a stray that a removal failed to take away, is taken away, and the file in the place kept. A file that
/// is no longer beside its place was put there before.
bool finishFile(const CommitFolder& folder, const std::string& path, Besides besides) {
    const std::string beside = besideOf(path);
    if (besides == Besides::Found) {
        switch (folder.wholenessOf(beside)) {
            case Wholeness::Whole: break;
            case Wholeness::Broken: return takeAway(beside);
            case Wholeness::Unknown: return false;
        }
    }
    return std::rename(beside.c_str(), path.c_str()) == 0 || errno == ENOENT;
}

/// Carries out what is left of a commit whose record is in place: the renames that were not done yet, and then the
/// removal of the record. A folder in the record's place is taken away too: nothing can be in it that the game needs,
/// and it would hold every save back for good.
bool finishCommit(const CommitFolder& folder, const std::vector<std::string>& paths, Besides besides) {
    for (const std::string& path : paths) {
        if (!finishFile(folder, path, besides)) return false;
    }
    // The record may go only once every rename is on the disk.
    const std::string folderPath = folderOf(folder.record);
    return sync(folderPath) && takeAway(folder.record) && sync(folderPath);
}

/// The files of `paths` that are beside their places; none when that cannot be told of every one.
std::optional<std::vector<std::string>> pathsWithFilesBeside(const std::vector<std::string>& paths) {
    std::vector<std::string> found;
    for (const std::string& path : paths) {
        const Presence beside = presenceOf(besideOf(path));
        if (beside == Presence::Unknown) return std::nullopt;
        if (beside == Presence::Present) found.push_back(path);
    }
    return found;
}

void removeBesides(const std::vector<FileReplacement>& files) {
    for (const FileReplacement& file : files) unlink(besideOf(file.path).c_str());
}

/// Every place beside which a commit of the folder may leave a file, the record's own among them.
std::vector<std::string> besidesOf(const CommitFolder& folder, const std::vector<FileReplacement>& files) {
    std::vector<std::string> besides = {besideOf(folder.record)};
    for (const std::string& path : folder.paths) besides.push_back(besideOf(path));
    for (const FileReplacement& file : files) {
        if (std::ranges::find(folder.paths, file.path) == folder.paths.end()) besides.push_back(besideOf(file.path));
    }
    return besides;
}

/// Takes away everything that stands beside the folder's places; true when nothing does any more.
bool clearBesides(const std::vector<std::string>& besides) {
    bool cleared = true;
    for (const std::string& beside : besides) {
        if (takeAway(beside)) continue;
        engine::log("error --- cannot take away " + beside + ": " + std::strerror(errno));
        cleared = false;
    }
    return cleared;
}

/// Finishes the commit whose record is in place, as far as that can be done now; a launch and a save alike, so that a
/// fault that has passed holds nothing back.
Settlement finishDecidedCommit(const CommitFolder& folder) {
    const std::string& record = folder.record;
    const Record found = readRecord(record);
    switch (found.state) {
        case Record::State::Absent: return Settlement::Clean;
        case Record::State::Whole:
            return finishCommit(folder, found.paths, Besides::Named) ? Settlement::Finished : Settlement::Pending;
        // A record that is there decided its commit, whether it can be read or not, and a kill cannot have damaged
        // it, since it is put in place whole. The files still beside their places are the ones that it had yet to
        // rename: no other is written while it is there.
        case Record::State::Unreadable:
        case Record::State::Damaged: {
            if (presenceOf(record) != Presence::Present) return Settlement::Pending;
            const auto besides = pathsWithFilesBeside(folder.paths);
            if (!besides || !finishCommit(folder, *besides, Besides::Found)) return Settlement::Pending;
            return Settlement::FinishedFromTheFilesBeside;
        }
    }
    return Settlement::Pending;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string beside = besideOf(path);
    if (writeFile(beside, bytes) && replaceFile(beside, path)) return true;
    unlink(beside.c_str());
    return false;
}

bool replaceFile(const std::string& finished, const std::string& path) {
    return sync(finished) && std::rename(finished.c_str(), path.c_str()) == 0 && sync(folderOf(path));
}

bool replaceFilesTogether(const CommitFolder& folder, const std::vector<FileReplacement>& files) {
    // The files beside their places must be this commit's before a record may name them: a stray that a removal failed
    // to take away would be put in a place by a launch that finishes the commit from the files beside.
    if (!finishPendingCommit(folder)) return false;
    if (files.size() == 1) return writeFileAtomically(files.front().path, files.front().bytes);
    if (!clearBesides(besidesOf(folder, files))) return false;
    const std::string& record = folder.record;

    for (const FileReplacement& file : files) {
        if (writeFile(besideOf(file.path), file.bytes) && sync(besideOf(file.path))) continue;
        removeBesides(files);
        return false;
    }
    if (!writeFileAtomically(record, recordText(files))) {
        // The record may be in place even so, and must go before the files that it names.
        unlink(record.c_str());
        removeBesides(files);
        return false;
    }
    std::vector<std::string> paths;
    for (const FileReplacement& file : files) paths.push_back(file.path);
    return finishCommit(folder, paths, Besides::Named);
}

bool isCommitPending(const std::string& record) {
    return presenceOf(record) != Presence::Absent;
}

std::optional<std::string> committedPathOf(const std::string& record, const std::string& path) {
    const std::string beside = besideOf(path);
    const Presence decided = presenceOf(record);
    if (decided == Presence::Absent) return path;
    switch (presenceOf(beside)) {
        case Presence::Absent: return path;
        // A file beside its place is the newest only once its commit is decided.
        case Presence::Present: return decided == Presence::Present ? std::optional(beside) : std::nullopt;
        case Presence::Unknown: return std::nullopt;
    }
    return std::nullopt;
}

bool finishPendingCommit(const CommitFolder& folder) {
    return finishDecidedCommit(folder) != Settlement::Pending;
}

Settlement settleReplacement(const CommitFolder& folder) {
    const Settlement settled = finishDecidedCommit(folder);
    if (settled == Settlement::Pending) return settled;
    // A commit that finds something left here that it cannot take away fails, and so tries again at the next save.
    clearBesides(besidesOf(folder, {}));
    return settled;
}

bool takeAway(const std::string& path) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR && errno != EPERM) return false;
    return rmdir(path.c_str()) == 0 || setFileAside(path);
}

bool setFileAside(const std::string& path) {
    if (presenceOf(path) == Presence::Absent) return true;
    const std::string stem = path + ".unreadable";
    std::string aside = stem;
    Presence taken = presenceOf(aside);
    for (int number = 2; taken == Presence::Present; ++number)
        taken = presenceOf(aside = stem + std::to_string(number));
    if (taken != Presence::Absent || std::rename(path.c_str(), aside.c_str()) != 0) return false;
    engine::log("set " + path + " aside, whole, as " + nameOf(aside));
    return true;
}

}  // namespace nubbo
