#pragma once

#include <array>
#include <optional>

#include "App/SoundKeys.h"

namespace nubbo {

/// Plays effects and music, and vibrates, as far as the player's options allow.
class SoundManager {
public:
    static SoundManager* get();

    /// Takes over the saved options and readies the effects that must never be late.
    bool preLoad();
    void saveOption();

    /// An effect that loops replaces its own earlier playing.
    void playSoundEffect(soundKey key);
    /// These three act only on the effects that loop.
    void stopSoundEffect(soundKey key);
    void pauseSoundEffect(soundKey key);
    void resumeSoundEffect(soundKey key);
    void stopAllSoundEffect();
    void pauseAllSoundEffect();
    void resumeAllSoundEffect();

    void playBackgroundMusic(musicKey key);
    void stopBackgroundMusic(bool releaseData);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    void vibrate(float seconds);

    bool getIsSoundOn() const { return effectsOn_; }
    bool getIsMusicOn() const { return musicOn_; }
    bool getIsVibrateOn() const { return vibrateOn_; }
    /// The setters change only the option: music that is playing goes on.
    void setSoundOn(bool on) { effectsOn_ = on; }
    void setMusicOn(bool on) { musicOn_ = on; }
    void setVibrateOn(bool on) { vibrateOn_ = on; }

private:
    struct Loop {
        soundKey key;
        /// Set while the effect is playing.
        std::optional<unsigned> handle;
    };

    SoundManager();
    Loop* findLoop(soundKey key);

    bool effectsOn_ = true;
    bool musicOn_ = true;
    bool vibrateOn_ = true;
    std::array<Loop, 2> loops_{{{soundKey::attack_pannel}, {soundKey::system_credit}}};
};

inline void playSound(soundKey key) {
    SoundManager::get()->playSoundEffect(key);
}

}  // namespace nubbo
