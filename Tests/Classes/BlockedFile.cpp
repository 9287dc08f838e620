// The test program's own `open` and `openat` stand before the C library's, for the game that is linked into it.
#include "Classes/BlockedFile.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <set>

namespace nubbo {
namespace {

std::mutex& blockedLock() {
    static std::mutex lock;
    return lock;
}

std::set<std::string>& blockedPaths() {
    static std::set<std::string> paths;
    return paths;
}

bool isBlocked(const char* path, int flags) {
    if ((flags & O_CREAT) == 0 || path == nullptr) return false;
    const std::scoped_lock guard(blockedLock());
    return blockedPaths().contains(path);
}

mode_t modeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

template <class Open>
Open next(const char* name) {
    return reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
}

template <class Open>
int openUnlessBlocked(const char* path, int flags, const Open& open) {
    if (!isBlocked(path, flags)) return open();
    errno = EIO;
    return -1;
}

}  // namespace

BlockedFile::BlockedFile(std::string path) : path_(std::move(path)) {
    const std::scoped_lock guard(blockedLock());
    blockedPaths().insert(path_);
}

void BlockedFile::lift() {
    const std::scoped_lock guard(blockedLock());
    blockedPaths().erase(path_);
}

}  // namespace nubbo

// Where the C library names these for large files, the declarations above already lead there.
extern "C" int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = nubbo::modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = nubbo::next<int (*)(const char*, int, ...)>("open");
    return nubbo::openUnlessBlocked(path, flags, [&] { return real(path, flags, mode); });
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = nubbo::modeOf(flags, arguments);
    va_end(arguments);
    static const auto real = nubbo::next<int (*)(int, const char*, int, ...)>("openat");
    return nubbo::openUnlessBlocked(path, flags, [&] { return real(folder, path, flags, mode); });
}
