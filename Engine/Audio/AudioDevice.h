#pragma once

#include <string>

namespace engine {

/// Names one playing of an effect. No playing has the handle kNoEffect, and no handle is used twice.
using EffectHandle = unsigned;
inline constexpr EffectHandle kNoEffect = 0;

/// What makes the sound: a mixer when the game is played, a recorder in the tools. Paths are full paths.
/// An operation that takes a path returns false when the file is missing or cannot be decoded.
/// One that takes a handle does nothing once that playing is over.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool preloadEffect(const std::string& path) = 0;
    virtual bool playEffect(EffectHandle handle, const std::string& path, bool loop) = 0;
    virtual void stopEffect(EffectHandle handle) = 0;
    virtual void pauseEffect(EffectHandle handle) = 0;
    virtual void resumeEffect(EffectHandle handle) = 0;
    virtual void stopAllEffects() = 0;
    /// From 0 to 1.
    virtual void setEffectsVolume(float volume) = 0;

    /// Takes the place of whatever music is playing.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
