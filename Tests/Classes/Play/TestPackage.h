/*
 * Gives a test its own overlay of the baked package, where files can be written or removed by
 * relative path.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "Common/ProjectPaths.h"
#include "Drive/PackageOverlay.h"

namespace nubbo {

/// The baked package, in which a test may replace files.
class TestPackage {
public:
    const std::string& path() const { return dir_->path(); }

    void remove(const std::string& file) const { std::filesystem::remove(*dir_ / file); }
    void write(const std::string& file, const std::string& content) const {
        // Should the overlay's entry be a link, this replaces it instead of writing through to its
        // target.
        remove(file);
        std::filesystem::create_directories(std::filesystem::path(*dir_ / file).parent_path());
        std::ofstream(*dir_ / file, std::ios::binary) << content;
    }

private:
    std::unique_ptr<tools::TempDir> dir_ = tools::overlayMaps(tools::packageDir(), {});
};

}  // namespace nubbo
