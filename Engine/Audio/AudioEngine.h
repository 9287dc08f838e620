#pragma once

#include <string>

#include "Audio/AudioDevice.h"

namespace engine {

/// The sound module. Paths are inside the package, as in "Sound/effect/jump.ogg".
/// A file that cannot be played is reported as missing; without an audio device everything is silent.
class AudioEngine {
public:
    static AudioEngine& get();

    void preloadEffect(const std::string& path);
    /// Gives kNoEffect when nothing plays.
    EffectHandle playEffect(const std::string& path, bool loop = false);
    void stopEffect(EffectHandle handle);
    void pauseEffect(EffectHandle handle);
    void resumeEffect(EffectHandle handle);
    void stopAllEffects();
    /// From 0 to 1.
    void setEffectsVolume(float volume);

    void playMusic(const std::string& path, bool loop = true);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    /// From 0 to 1.
    void setMusicVolume(float volume);

    /// Silences everything when the application ends.
    void end();

private:
    AudioEngine() = default;

    EffectHandle lastHandle_ = kNoEffect;
};

}  // namespace engine
