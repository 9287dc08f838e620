// A place in which the game cannot make a file, for tests that need one save to fail and the others to work; or where
// it cannot read or move one, for a few calls, as on a disk that answers again a moment later.
#pragma once

#include <string>

namespace nubbo {

/// What fails at the path.
enum class Blocked {
    /// An open that would create a file.
    Creating,
    /// An open that would not.
    Reading,
    /// A rename of it.
    Renaming,
};

/// While it stands, and in this process alone, the calls that it blocks at this path fail with EIO, as on a disk that
/// has gone bad there: for as long as it stands, or only the next `times` of them. The game meets it for real: nothing
/// stands in the place to be taken away.
class BlockedFile {
public:
    /// `times` 0 blocks every call until it is lifted.
    explicit BlockedFile(std::string path, Blocked what = Blocked::Creating, int times = 0);
    BlockedFile(const BlockedFile&) = delete;
    BlockedFile& operator=(const BlockedFile&) = delete;
    ~BlockedFile() { lift(); }

    /// The calls work there again.
    void lift();
    /// How many calls it has failed.
    int failed() const;

private:
    std::string path_;
};

}  // namespace nubbo
