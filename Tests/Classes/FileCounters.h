// What this process has read and written so far, as the kernel counts it.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace nubbo {

/// A counter of /proc/self/io, such as "rchar" (bytes read) or "wchar" (bytes written); -1 where there is none.
inline long fileCounter(std::string_view counter) {
    std::ifstream counters("/proc/self/io");
    for (std::string name; counters >> name;) {
        long value = 0;
        counters >> value;
        if (name.substr(0, name.size() - 1) == counter) return value;
    }
    return -1;
}

inline long bytesRead() {
    return fileCounter("rchar");
}

inline long bytesWritten() {
    return fileCounter("wchar");
}

}  // namespace nubbo
