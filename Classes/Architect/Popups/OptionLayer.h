#pragma once

#include "Architect/Popups/ConfirmLayer.h"

namespace nubbo {

/// The switches for music, effects and vibration. They act at once, and are saved when the popup is closed.
class OptionLayer : public ConfirmLayer {
public:
    static Ref<OptionLayer> node() { return make<OptionLayer>(); }
    void Initialize(bool dim);

    bool removeLayer() override;

private:
    enum class Option { Music, Sound, Vibration };

    /// `name` begins the names of the switch's frames.
    void addSwitch(Option option, const std::string& name, Vec2 at, bool isOn);
    static void optionSelector(Option option, bool isOn);
};

}  // namespace nubbo
