/*
 * Plays effects on a fixed set of SDL2_mixer channels and one piece of music beside them. An
 * effect is loaded on first use and kept by its path; playEffect then picks a channel and notes
 * the caller's handle there. Stopping, pausing and resuming look the handle up in those notes, so
 * a handle whose channel has since gone to another effect does nothing.
 */
#include "MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

#include "QuietErrors.h"

namespace shell {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// About 12 ms, so that a jump is heard in the frame that shows it.
constexpr int kBufferSamples = 512;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64; the fraction is cut off, not rounded.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

MixerAudio::MixerAudio() {
    const QuietErrors quiet;
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (open_) Mix_AllocateChannels(kChannelCount);
}

MixerAudio::~MixerAudio() {
    // SDL2_mixer must still be open when its data is freed. Left to the members' own destructors,
    // this would happen after Mix_CloseAudio.
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::loadEffect(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    // A file that fails to load leaves a null entry, so later calls fail at once without touching
    // the disk again.
    if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()));
    return entry->second.get();
}

/// A free channel, or else the one with the oldest effect that would end by itself.
int MixerAudio::pickChannel() const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    // False sorts before true, so effects that play once go before loops, and the lowest handle
    // goes first among equals. Of a loop with handle 3 and single effects with 9 and 7, the one
    // with 7 gives way; a loop does so only when every channel loops.
    const auto* oldest = std::ranges::min_element(
        channels_, {}, [](const Playing& playing) { return std::tuple(playing.loops, playing.handle); });
    return static_cast<int>(oldest - channels_.begin());
}

template <class Operation>
void MixerAudio::withChannelOf(engine::EffectHandle handle, Operation operation) {
    const auto* found = std::ranges::find(channels_, handle, &Playing::handle);
    if (found != channels_.end()) operation(static_cast<int>(found - channels_.begin()));
}

bool MixerAudio::preloadEffect(const std::string& path) {
    return loadEffect(path) != nullptr;
}

bool MixerAudio::playEffect(engine::EffectHandle handle, const std::string& path, bool loop) {
    Mix_Chunk* effect = loadEffect(path);
    if (!effect) return false;
    const int channel = pickChannel();
    channels_[channel] = {handle, loop};
    return Mix_PlayChannel(channel, effect, loop ? kForever : 0) == channel;
}

void MixerAudio::stopEffect(engine::EffectHandle handle) {
    withChannelOf(handle, Mix_HaltChannel);
}

void MixerAudio::pauseEffect(engine::EffectHandle handle) {
    withChannelOf(handle, Mix_Pause);
}

void MixerAudio::resumeEffect(engine::EffectHandle handle) {
    withChannelOf(handle, Mix_Resume);
}

void MixerAudio::stopAllEffects() {
    Mix_HaltChannel(kEveryChannel);
}

void MixerAudio::setEffectsVolume(float volume) {
    Mix_Volume(kEveryChannel, mixerVolume(volume));
}

bool MixerAudio::playMusic(const std::string& path, bool loop) {
    // Music that is already loaded starts again without a load. A failed load leaves music_ empty,
    // so the next call tries the file again, unlike an effect.
    if (!music_ || path != musicPath_) {
        music_.reset(Mix_LoadMUS(path.c_str()));
        musicPath_ = path;
    }
    return music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 0) == 0;
}

void MixerAudio::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData) music_.reset();
}

void MixerAudio::pauseMusic() {
    Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace shell
