/*
 * Offers three toggles that start from the sound manager's present settings. A tap goes to
 * optionSelector, which changes the setting at once, and for music also stops or starts the track.
 * The close button comes through cancelSelector to removeLayer, which saves the settings before
 * the popup closes.
 */
#include "Architect/Popups/OptionLayer.h"

#include "App/GameManager.h"
#include "App/SoundManager.h"

namespace nubbo {
namespace {

// These are indexes into the pairs of frames given to the toggle in addSwitch, so their order must
// match: on is 0, off is 1.
enum SwitchState { kOn, kOff };

// Boss stages are tested first, so a state that passed both stage tests would get the boss track.
// For a scene not covered here the result is empty, and switching music on starts no track.
std::optional<musicKey> musicOf(SceneState state) {
    if (isBossStage(state)) return musicKey::boss_stage_bgm;
    if (isPlayedStage(state)) return musicKey::normal_stage_bgm;
    if (state == SCENE_MAIN || state == SCENE_SELECT || state == SCENE_SHOP) return musicKey::main_bgm;
    return std::nullopt;
}

void switchMusic(bool isOn) {
    SoundManager* sound = SoundManager::get();
    sound->setMusicOn(isOn);
    if (!isOn) {
        sound->stopBackgroundMusic(false);
    } else if (const auto music = musicOf(GameManager::get()->getCurrentSceneState())) {
        sound->playBackgroundMusic(*music);
    }
}

}  // namespace

void OptionLayer::Initialize(bool dim) {
    ConfirmLayer::Initialize(dim, true);
    addSprite("Popup_01_3.png", {480, 315});
    addCloseButton({708, 575});

    const SoundManager* sound = SoundManager::get();
    addSwitch(Option::Music, "Music", {480, 453}, sound->getIsMusicOn());
    addSwitch(Option::Sound, "Sound", {480, 309}, sound->getIsSoundOn());
    addSwitch(Option::Vibration, "Vibration", {480, 165}, sound->getIsVibrateOn());
}

void OptionLayer::addSwitch(Option option, const std::string& name, Vec2 at, bool isOn) {
    // Both positions share one pressed frame: "Music" uses Music_on.png, Music_off.png and, while
    // held, Music_off_push.png.
    const std::string pressed = name + "_off_push.png";
    auto toggle = ScaledMenuItemToggle::itemWithTarget({}, {{name + "_on.png", pressed}, {name + "_off.png", pressed}});
    toggle->setSelectedIndex(isOn ? kOn : kOff);
    // The callback holds a plain pointer to its own toggle, since a strong reference there would
    // keep the toggle alive for ever.
    toggle->setCallback(
        [option, state = toggle.get()](MenuItem*) { optionSelector(option, state->getSelectedIndex() == kOn); });
    addMenu(toggle, at);
}

void OptionLayer::optionSelector(Option option, bool isOn) {
    switch (option) {
        case Option::Music: switchMusic(isOn); break;
        case Option::Sound: SoundManager::get()->setSoundOn(isOn); break;
        case Option::Vibration: SoundManager::get()->setVibrateOn(isOn); break;
    }
    // Comes after the switch, so the sound is requested under the new setting.
    playSound(soundKey::system_ok);
}

bool OptionLayer::removeLayer() {
    SoundManager::get()->saveOption();
    return ConfirmLayer::removeLayer();
}

}  // namespace nubbo
