#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Audio/AudioDevice.h"

namespace tools {

/// An audio device that only takes notes. Sounds go by their file's name without folder and ending: "nubbo_jump".
class AudioRecorder : public engine::AudioDevice {
public:
    /// The effects and tunes started since the last call, in order.
    std::vector<std::string> takePlayed() { return std::exchange(played_, {}); }
    /// The looping effects that can be heard now.
    std::vector<std::string> loops() const;
    /// The tune that can be heard now; empty while there is none, or it is paused.
    std::string music() const { return musicPaused_ ? "" : music_; }

    bool preloadEffect(const std::string& path) override { return isSound(path); }
    bool playEffect(engine::EffectHandle handle, const std::string& path, bool loop) override;
    void stopEffect(engine::EffectHandle handle) override { loops_.erase(handle); }
    void pauseEffect(engine::EffectHandle handle) override { setPaused(handle, true); }
    void resumeEffect(engine::EffectHandle handle) override { setPaused(handle, false); }
    void stopAllEffects() override { loops_.clear(); }
    void setEffectsVolume(float) override {}

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool) override { music_.clear(); }
    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    void setMusicVolume(float) override {}

private:
    struct Loop {
        std::string name;
        bool paused = false;
    };

    bool isSound(const std::string& path);
    void setPaused(engine::EffectHandle handle, bool paused);

    std::set<std::string> knownSounds_;
    std::vector<std::string> played_;
    std::map<engine::EffectHandle, Loop> loops_;
    std::string music_;
    bool musicPaused_ = false;
};

}  // namespace tools
