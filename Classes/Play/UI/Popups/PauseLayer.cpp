/*
 * Lays out the pause popup around the shared column of choices, and adds a close button that
 * resumes the play before it takes the popup away.
 */
#include "Play/UI/Popups/PauseLayer.h"

#include "App/SoundManager.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {

void PauseLayer::Initialize(PlayScene* scene, bool dim) {
    attachTo(scene, dim);
    addSprite("Popup_01_2.png", {630, 315});
    addButton({"X.png", "X_push.png"}, {858, 575}, [this] { close(); });
    addChoices(630, {483, 372, 262, 151});
    addStageLabel({426, 580});
}

void PauseLayer::close() {
    scene_->resumePlaying();
    removeFromParent();
    playSound(soundKey::system_cancel);
}

}  // namespace nubbo
