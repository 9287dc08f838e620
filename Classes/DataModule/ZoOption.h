/*
 * Holds the player's three switches in memory, between loading and an explicit save.
 */
#pragma once

#include "DataModule/ZoWrapper.h"

namespace nubbo {

/// The player's sound settings. The setters do not save.
class ZoOption final : public ZoWrapper {
public:
    // Reads the file, or else takes the defaults, and saves them unless the file is there but
    // unreadable.
    ZoOption();

    bool load() override;
    bool save() override;
    void clear() override;
    void init() override;

    bool isBackgroundMusic() const { return backgroundMusic_; }
    void setBackgroundMusic(bool on) { backgroundMusic_ = on; }
    bool isEffectSound() const { return effectSound_; }
    void setEffectSound(bool on) { effectSound_ = on; }
    bool isVibration() const { return vibration_; }
    void setVibration(bool on) { vibration_ = on; }

private:
    // Off only until the constructor has loaded the switches or set the defaults.
    bool backgroundMusic_ = false;
    bool effectSound_ = false;
    bool vibration_ = false;
};

}  // namespace nubbo
