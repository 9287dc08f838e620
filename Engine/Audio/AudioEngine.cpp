/*
 * Forwards sound requests to the platform's audio device, after turning package paths into full
 * ones and bounding volumes. The device is looked up again on each call, so a null one turns that
 * call into a no-op. The one piece of state kept here is the last handle given out, from which
 * playEffect makes the next.
 */
#include "Audio/AudioEngine.h"

#include <algorithm>

#include "Core/Platform.h"
#include "Core/Report.h"

namespace engine {
namespace {

AudioDevice* device() {
    return platform().audio;
}

std::string inPackage(const std::string& path) {
    return platform().packagePath + path;
}

}  // namespace

AudioEngine& AudioEngine::get() {
    static AudioEngine instance;
    return instance;
}

void AudioEngine::preloadEffect(const std::string& path) {
    if (device() && !device()->preloadEffect(inPackage(path))) reportMissing("sound", path);
}

EffectHandle AudioEngine::playEffect(const std::string& path, bool loop) {
    if (!device()) return kNoEffect;
    // A refused effect still uses up its number: if the first call fails and the second plays, the
    // second returns 2.
    if (device()->playEffect(++lastHandle_, inPackage(path), loop)) return lastHandle_;
    reportMissing("sound", path);
    return kNoEffect;
}

void AudioEngine::stopEffect(EffectHandle handle) {
    if (device()) device()->stopEffect(handle);
}

void AudioEngine::pauseEffect(EffectHandle handle) {
    if (device()) device()->pauseEffect(handle);
}

void AudioEngine::resumeEffect(EffectHandle handle) {
    if (device()) device()->resumeEffect(handle);
}

void AudioEngine::stopAllEffects() {
    if (device()) device()->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    // A volume of 1.5 reaches the device as 1, and -0.2 as 0.
    if (device()) device()->setEffectsVolume(std::clamp(volume, 0.0f, 1.0f));
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
    if (device() && !device()->playMusic(inPackage(path), loop)) reportMissing("music", path);
}

void AudioEngine::stopMusic(bool releaseData) {
    if (device()) device()->stopMusic(releaseData);
}

void AudioEngine::pauseMusic() {
    if (device()) device()->pauseMusic();
}

void AudioEngine::resumeMusic() {
    if (device()) device()->resumeMusic();
}

void AudioEngine::setMusicVolume(float volume) {
    if (device()) device()->setMusicVolume(std::clamp(volume, 0.0f, 1.0f));
}

// Passing true also asks the device to release the music's data, which stopMusic does not ask by
// default.
void AudioEngine::end() {
    stopAllEffects();
    stopMusic(true);
}

}  // namespace engine
