/*
 * Plays effects and music through AudioEngine and obeys the player's three switches for music,
 * effects and vibration. preLoad() copies the switches from the saved options, the play and
 * vibrate calls test these copies, and saveOption() writes them back. Effects are of two kinds:
 * those with an entry in loops_ keep a handle, by which they can be stopped, paused and resumed
 * singly, and all others are started and then left to themselves. Keys become file paths by their
 * position in the name tables.
 */
#include "App/SoundManager.h"

#include <algorithm>
#include <string>

#include "App/PlatformHelper.h"
#include "Audio/AudioEngine.h"
#include "DataModule/ZoDataManager.h"
#include "DataModule/ZoOption.h"

namespace nubbo {
namespace {

constexpr char kExtension[] = ".ogg";
constexpr float kFullVolume = 1;

// By soundKey, from 1.
constexpr auto kEffectNames = std::to_array<const char*>({"nubbo_jump",
                                                          "nubbo_trans",
                                                          "nubbo_emotion_1",
                                                          "nubbo_emotion_2",
                                                          "nubbo_gameover",
                                                          "eat_candy_1",
                                                          "eat_candy_2",
                                                          "eat_candy_3",
                                                          "eat_speed1",
                                                          "eat_speed2",
                                                          "eat_speed3",
                                                          "eat_speed4",
                                                          "action_rocket",
                                                          "action_tank_lv1",
                                                          "action_tank_lv2",
                                                          "action_tank_lv3",
                                                          "action_vision_on",
                                                          "action_vision_off",
                                                          "bomb_explosion",
                                                          "bomb_elect",
                                                          "system_ok",
                                                          "system_cancel",
                                                          "system_shop",
                                                          "system_unlock",
                                                          "system_credit",
                                                          "system_high",
                                                          "system_equip",
                                                          "system_start",
                                                          "system_checkpoint",
                                                          "system_text",
                                                          "attack_missile",
                                                          "attack_laser",
                                                          "attack_magic",
                                                          "attack_staff",
                                                          "attack_gun",
                                                          "attack_pannel",
                                                          "attack_debuff",
                                                          "attack_machine",
                                                          "attack_boss_5_gun",
                                                          "attack_boss_5_laser",
                                                          "attack_boss_5_shield",
                                                          "item_normal",
                                                          "item_magnet",
                                                          "item_booster",
                                                          "clear_ruby",
                                                          "clear_star_progress_1",
                                                          "clear_star_progress_2",
                                                          "clear_star_progress_3",
                                                          "clear_star_made_1",
                                                          "clear_star_made_2",
                                                          "clear_star_made_3",
                                                          "clear_perfect",
                                                          "ending_cheers",
                                                          "ending_fireworks",
                                                          "hatch_progress_1",
                                                          "hatch_progress_2",
                                                          "hatch_success",
                                                          "hatch_fail"});
// Catches a name that is missing or too many, but not two names in the wrong order.
static_assert(kEffectNames.size() == static_cast<size_t>(soundKey::hatch_fail));

// By musicKey.
constexpr std::array kMusicNames{"main_bgm", "normal_stage_bgm", "boss_stage_bgm"};

// Guards the table lookup in effectPath(), since a key may come from a stored number outside the
// enumeration.
bool isEffect(soundKey key) {
    return key > soundKey::none && key <= soundKey::hatch_fail;
}

std::string effectPath(soundKey key) {
    // Needs a key that passed isEffect(), because none would give index -1. eat_candy_1 is 6, so
    // it takes index 5 and gives "Sound/effect/eat_candy_1.ogg".
    return std::string("Sound/effect/") + kEffectNames[static_cast<size_t>(key) - 1] + kExtension;
}

AudioEngine& audio() {
    return AudioEngine::get();
}

}  // namespace

SoundManager* SoundManager::get() {
    // Built on the first call and kept until the program ends, so callers must not delete it.
    static SoundManager instance;
    return &instance;
}

SoundManager::SoundManager() {
    audio().setMusicVolume(kFullVolume);
    audio().setEffectsVolume(kFullVolume);
}

// Must run before saveOption(), which would otherwise overwrite the stored options with switches
// that were never read from them. It always returns true.
bool SoundManager::preLoad() {
    const ZoOption* option = ZoDataManager::get()->getOption();
    musicOn_ = option->isBackgroundMusic();
    effectsOn_ = option->isEffectSound();
    vibrateOn_ = option->isVibration();

    // Only these three effects are loaded ahead.
    for (const soundKey key : {soundKey::nubbo_jump, soundKey::eat_candy_1, soundKey::nubbo_emotion_1}) {
        audio().preloadEffect(effectPath(key));
    }
    return true;
}

// Writes all three switches at once, then saves the options.
void SoundManager::saveOption() {
    ZoOption* option = ZoDataManager::get()->getOption();
    option->setBackgroundMusic(musicOn_);
    option->setEffectSound(effectsOn_);
    option->setVibration(vibrateOn_);
    option->save();
}

// Gives a pointer into loops_, so that callers can change the handle in place, or null for an
// effect that is not tracked there.
SoundManager::Loop* SoundManager::findLoop(soundKey key) {
    const auto loop = std::ranges::find(loops_, key, &Loop::key);
    return loop == loops_.end() ? nullptr : &*loop;
}

void SoundManager::playSoundEffect(soundKey key) {
    // With effects switched off nothing new starts, but what already plays is not stopped here.
    if (!effectsOn_ || !isEffect(key)) return;

    if (Loop* loop = findLoop(key)) {
        // Ends the earlier run first. Otherwise its handle would be overwritten, and that run
        // could no longer be stopped by its key.
        stopSoundEffect(key);
        loop->handle = audio().playEffect(effectPath(key), true);
    } else {
        // No handle is kept, so only stopAllSoundEffect() can end this one early.
        audio().playEffect(effectPath(key));
    }
}

void SoundManager::stopSoundEffect(soundKey key) {
    // Does nothing for an effect without an entry in loops_, or for one that is not running.
    if (Loop* loop = findLoop(key); loop && loop->handle) {
        audio().stopEffect(*loop->handle);
        // An empty handle marks the loop as not running, so that later pause, resume and stop
        // calls skip it.
        loop->handle.reset();
    }
}

void SoundManager::pauseSoundEffect(soundKey key) {
    // Keeps the handle, because resumeSoundEffect() needs it to continue the same run.
    if (const Loop* loop = findLoop(key); loop && loop->handle) audio().pauseEffect(*loop->handle);
}

void SoundManager::resumeSoundEffect(soundKey key) {
    if (const Loop* loop = findLoop(key); loop && loop->handle) audio().resumeEffect(*loop->handle);
}

void SoundManager::stopAllSoundEffect() {
    // Forgets the handles as well, since the runs they stand for end with the next call.
    for (Loop& loop : loops_) loop.handle.reset();
    audio().stopAllEffects();
}

// Reaches only the effects in loops_; any other effect that is playing runs on to its end.
void SoundManager::pauseAllSoundEffect() {
    for (const Loop& loop : loops_) pauseSoundEffect(loop.key);
}

void SoundManager::resumeAllSoundEffect() {
    for (const Loop& loop : loops_) resumeSoundEffect(loop.key);
}

void SoundManager::playBackgroundMusic(musicKey key) {
    // Returns before the stop below, so with music switched off this call changes nothing.
    if (!musicOn_) return;

    audio().stopMusic(false);
    audio().setMusicVolume(kFullVolume);
    // A negative key turns into a huge index and fails this test too. The old track has been
    // stopped by then, so an unknown key leaves silence.
    if (const auto index = static_cast<size_t>(key); index < kMusicNames.size()) {
        audio().playMusic(std::string("Sound/bgm/") + kMusicNames[index] + kExtension);
    }
}

void SoundManager::stopBackgroundMusic(bool releaseData) {
    audio().stopMusic(releaseData);
}

void SoundManager::pauseBackgroundMusic() {
    audio().pauseMusic();
}

void SoundManager::resumeBackgroundMusic() {
    // Music that was switched off while paused stays silent.
    if (musicOn_) audio().resumeMusic();
}

void SoundManager::vibrate(float seconds) {
    // The switch is tested here, so callers can ask for a vibration without knowing the player's
    // choice.
    if (vibrateOn_) PlatformHelper::vibrate(seconds);
}

}  // namespace nubbo
