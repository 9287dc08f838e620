#pragma once

#include "Core/Job.h"

namespace bake {

struct BakeOptions {
    Folders folders;
    std::string only;  ///< When not empty, only the jobs whose "step/name" contains it are run.
    int threads = 1;
    std::function<void(const std::string& job, int done, int total)> onProgress;
};

struct BakeResult {
    int baked = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

/// Runs the jobs that are out of date and deletes the outputs of those that are gone. A stage with errors is finished,
/// so that all of its mistakes are told at once, and then the bake stops.
BakeResult runBake(const std::vector<Step>& steps, const BakeOptions& options);

}  // namespace bake
