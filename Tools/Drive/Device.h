#pragma once

#include <memory>
#include <mutex>
#include <set>

#include "Core/Clock.h"
#include "Drive/AudioRecorder.h"
#include "Drive/DriveOptions.h"
#include "Drive/JavaRecorder.h"

namespace engine {
class GlesDevice;
}

namespace tools {

class OffscreenContext;
class ServiceProcess;
class TempDir;

/// The make-believe phone that a driven game runs on. It is the engine's platform for as long as it lives, so there
/// is only one at a time.
class Device {
public:
    explicit Device(const DriveOptions& options);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    const std::string& dataDir() const { return dataDir_; }
    engine::VirtualClock& clock() { return clock_; }
    AudioRecorder& audio() { return audio_; }
    JavaRecorder& java() { return java_; }

    /// Destroys the GL context with all its textures and makes a new one; without a picture there is none to lose.
    void recreateContext();
    /// What has been reported missing since the last call, each report once in the device's life.
    std::vector<std::string> takeNewReports();
    std::set<std::string> reports() const;

private:
    std::unique_ptr<TempDir> temporaryDir_;
    std::string dataDir_;
    std::unique_ptr<TempDir> overlay_;
    engine::VirtualClock clock_;
    AudioRecorder audio_;
    JavaRecorder java_;
    std::unique_ptr<ServiceProcess> service_;
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<engine::GlesDevice> graphics_;
    /// Reports can come from the threads that load maps and pictures.
    mutable std::mutex reportsMutex_;
    std::set<std::string> reports_;
    std::vector<std::string> newReports_;
};

}  // namespace tools
