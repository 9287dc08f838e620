#pragma once

#include <map>
#include <string>

namespace bake {

/// What a job read and wrote when it last ran. All paths are relative, so a copied output folder stays valid.
struct Stamp {
    std::string step;
    std::string key;  ///< Empty after a failure, which no job's key matches.
    std::map<std::string, std::string> inputs;
    std::map<std::string, size_t> outputs;
};

/// By "step/job".
using Stamps = std::map<std::string, Stamp>;

/// A missing or damaged file gives no stamps, and so a full bake.
Stamps loadStamps(const std::string& path);
void saveStamps(const std::string& path, const Stamps& stamps);

}  // namespace bake
