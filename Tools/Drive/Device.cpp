/*
 * Sets up what a driven game needs of its host: data folder, package, service, graphics, audio and
 * clock. The constructor publishes them through the engine's global platform(), and the destructor
 * withdraws them before the members go. Reports of missing content arrive through a handler and
 * are kept under a lock, once in a full set and once in a list that is emptied as it is read.
 */
#include "Drive/Device.h"

#include <filesystem>

#include "Common/OffscreenContext.h"
#include "Common/ProjectPaths.h"
#include "Common/ServiceProcess.h"
#include "Common/TempDir.h"
#include "Core/Report.h"
#include "Drive/PackageOverlay.h"
#include "Graphics/GlesDevice.h"

namespace tools {
namespace {

using namespace engine;

/// Noon on the game's calendar, so that only a very long run sees the day change.
constexpr double kStartTime = 1709262000;

std::string absolutePath(const std::string& path) {
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path));
}

}  // namespace

// The order of the members matters: dataDir_ needs temporaryDir_, and java_ needs dataDir_. A seed
// of 5 starts the clock at 1709262005.
Device::Device(const DriveOptions& options)
    : temporaryDir_(options.dataDir.empty() ? std::make_unique<TempDir>() : nullptr),
      dataDir_(absolutePath(temporaryDir_ ? temporaryDir_->path() : options.dataDir)),
      clock_(kStartTime + options.seed),
      java_(dataDir_) {
    // The pointer is set for as long as a Device lives, so it also marks that one exists.
    if (platform().java) throw DriveError("only one game can be driven at a time");
    // The first launch opens the data folder before anything, the service's database included, is written there.
    java_.openDataFolder();
    const std::string package = absolutePath(options.packageDir.empty() ? packageDir() : options.packageDir);
    if (!options.maps.empty()) overlay_ = overlayMaps(package, options.maps);
    std::filesystem::create_directories(dataDir_);
    if (options.service.empty()) service_ = std::make_unique<ServiceProcess>(dataDir_ + "/service.db");
    if (options.picture) {
        // As graphics_ is declared after context_, it is destroyed first, while the context still
        // exists.
        context_ = std::make_unique<OffscreenContext>(options.size.width, options.size.height);
        graphics_ = std::make_unique<GlesDevice>();
    }

    platform() = {.graphics = graphics_.get(),
                  .audio = &audio_,
                  .java = &java_,
                  .clock = &clock_,
                  .packagePath = (overlay_ ? overlay_->path() : package) + "/",
                  .writablePath = dataDir_ + "/",
                  .language = options.language,
                  .settings = options.settings};
    // Written after the settings are copied, so this address wins over a "service" among them.
    platform().settings["service"] = service_ ? service_->address() : options.service;

    setMissingContentHandler([this](const std::string& report) {
        const std::lock_guard lock(reportsMutex_);
        // The insert succeeds only for a report not seen before, so a repeat does not become new
        // again.
        if (reports_.insert(report).second) newReports_.push_back(report);
    });
}

Device::~Device() {
    // The handler holds this object's address, so it must go before the reports and their lock do.
    setMissingContentHandler(nullptr);
    platform() = {};
}

void Device::recreateContext() {
    if (context_) context_->recreate();
}

std::vector<std::string> Device::takeNewReports() {
    const std::lock_guard lock(reportsMutex_);
    return std::exchange(newReports_, {});
}

std::set<std::string> Device::reports() const {
    const std::lock_guard lock(reportsMutex_);
    return reports_;
}

}  // namespace tools
