// A place in which the game cannot make a file, for tests that need one save to fail and the others to work.
#pragma once

#include <string>

namespace nubbo {

/// While it stands, and in this process alone, an open that would create a file at this path fails with EIO, as on a
/// disk that has gone bad there. The game meets it for real: nothing stands in the place to be taken away.
class BlockedFile {
public:
    explicit BlockedFile(std::string path);
    BlockedFile(const BlockedFile&) = delete;
    BlockedFile& operator=(const BlockedFile&) = delete;
    ~BlockedFile() { lift(); }

    /// Files can be made there again.
    void lift();

private:
    std::string path_;
};

}  // namespace nubbo
