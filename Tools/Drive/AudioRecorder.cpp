/*
 * Notes what the game plays instead of sounding it. Each start is added to one list, while looping
 * effects are also kept by handle until they are stopped, with a flag for pauses. Effects and
 * music alike count only if their file passes isSound().
 */
#include "Drive/AudioRecorder.h"

#include <filesystem>

#include "Files/Files.h"

namespace tools {
namespace {

std::string nameOf(const std::string& path) {
    return std::filesystem::path(path).stem();
}

}  // namespace

std::vector<std::string> AudioRecorder::loops() const {
    std::vector<std::string> names;
    for (const auto& [handle, loop] : loops_) {
        if (!loop.paused) names.push_back(loop.name);
    }
    return names;
}

bool AudioRecorder::playEffect(engine::EffectHandle handle, const std::string& path, bool loop) {
    if (!isSound(path)) return false;
    played_.push_back(nameOf(path));
    if (loop) loops_[handle] = {nameOf(path)};
    return true;
}

bool AudioRecorder::playMusic(const std::string& path, bool) {
    // A file that is no sound still replaces the tune before it, leaving none.
    music_ = isSound(path) ? nameOf(path) : "";
    musicPaused_ = false;
    if (!music_.empty()) played_.push_back(music_);
    return !music_.empty();
}

// Only files that pass are remembered, so one that failed is read again next time.
bool AudioRecorder::isSound(const std::string& path) {
    if (knownSounds_.contains(path)) return true;
    if (!engine::readTextFile(path).value_or("").starts_with("OggS")) return false;
    knownSounds_.insert(path);
    return true;
}

void AudioRecorder::setPaused(engine::EffectHandle handle, bool paused) {
    if (const auto found = loops_.find(handle); found != loops_.end()) found->second.paused = paused;
}

}  // namespace tools
