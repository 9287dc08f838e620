/*
 * Declares an audio device that owns all the sound data it loads: effects stay in memory by path
 * until the device goes, while music is held one piece at a time. Callers name a playing effect by
 * handle, and the device finds its channel.
 */
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>

#include "Audio/AudioDevice.h"

namespace shell {

/// The sound card, through SDL2_mixer.
class MixerAudio : public engine::AudioDevice {
public:
    MixerAudio();
    ~MixerAudio() override;

    /// False without a sound card; nothing else may then be called.
    bool isOpen() const { return open_; }

    bool preloadEffect(const std::string& path) override;
    bool playEffect(engine::EffectHandle handle, const std::string& path, bool loop) override;
    void stopEffect(engine::EffectHandle handle) override;
    void pauseEffect(engine::EffectHandle handle) override;
    void resumeEffect(engine::EffectHandle handle) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

private:
    static constexpr int kChannelCount = 32;

    // One deleter serves both kinds of data, and the pointer's type picks the call.
    struct Release {
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    /// What a channel played last.
    struct Playing {
        engine::EffectHandle handle = engine::kNoEffect;
        bool loops = false;
    };

    Mix_Chunk* loadEffect(const std::string& path);
    int pickChannel() const;
    template <class Operation>
    void withChannelOf(engine::EffectHandle handle, Operation operation);

    bool open_ = false;
    // The index is the mixer's channel number, so the mixer must be given exactly kChannelCount
    // channels. An entry outlives its effect until the channel is used again.
    std::array<Playing, kChannelCount> channels_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>> effects_;
    std::unique_ptr<Mix_Music, Release> music_;
    // Kept even after the music is released, so it means something only while music_ is set.
    std::string musicPath_;
};

}  // namespace shell
