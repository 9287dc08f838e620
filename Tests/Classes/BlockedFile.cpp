// The test program's own `open`, `openat` and `rename` stand before the C library's, for the game that is linked into
// it.
#include "Classes/BlockedFile.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <map>
#include <mutex>

namespace nubbo {
namespace {

struct Block {
    Blocked what;
    /// How many more calls fail; below 0 for every one.
    int left;
    int failed = 0;
};

std::mutex& blockedLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::string, Block>& blocks() {
    static std::map<std::string, Block> paths;
    return paths;
}

/// Whether this call at the path fails, which counts it.
bool fails(const char* path, Blocked what) {
    if (path == nullptr) return false;
    const std::scoped_lock guard(blockedLock());
    const auto block = blocks().find(path);
    if (block == blocks().end() || block->second.what != what || block->second.left == 0) return false;
    if (block->second.left > 0) --block->second.left;
    ++block->second.failed;
    return true;
}

Blocked openKind(int flags) {
    return (flags & O_CREAT) != 0 ? Blocked::Creating : Blocked::Reading;
}

mode_t modeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

template <class Call>
Call next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

template <class Call>
int unlessBlocked(const char* path, Blocked what, const Call& call) {
    if (!fails(path, what)) return call();
    errno = EIO;
    return -1;
}

}  // namespace

BlockedFile::BlockedFile(std::string path, Blocked what, int times) : path_(std::move(path)) {
    const std::scoped_lock guard(blockedLock());
    blocks().insert_or_assign(path_, Block{what, times > 0 ? times : -1});
}

void BlockedFile::lift() {
    const std::scoped_lock guard(blockedLock());
    blocks().erase(path_);
}

int BlockedFile::failed() const {
    const std::scoped_lock guard(blockedLock());
    const auto block = blocks().find(path_);
    return block == blocks().end() ? 0 : block->second.failed;
}

}  // namespace nubbo

// Where the C library names these for large files, the declarations above already lead there.
extern "C" int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = nubbo::modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = nubbo::next<int (*)(const char*, int, ...)>("open");
    return nubbo::unlessBlocked(path, nubbo::openKind(flags), [&] { return real(path, flags, mode); });
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = nubbo::modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = nubbo::next<int (*)(int, const char*, int, ...)>("openat");
    return nubbo::unlessBlocked(path, nubbo::openKind(flags), [&] { return real(folder, path, flags, mode); });
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = nubbo::next<int (*)(const char*, const char*)>("rename");
    return nubbo::unlessBlocked(from, nubbo::Blocked::Renaming, [&] { return real(from, to); });
}
