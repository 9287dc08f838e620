/*
 * Leaves the board by button or back key, though the key first closes a removable popup if there
 * is one. Both need the scene from Initialize.
 */
#include "Menu/Board/BoardMenuLayer.h"

#include "App/GameManager.h"
#include "App/SoundManager.h"
#include "Architect/PaddingScene.h"

namespace nubbo {

BoardMenuLayer::BoardMenuLayer() {
    setBackKeyEnabled(true);
    addButton({"Back.png", "Back_push.png"}, {892, 573}, [this] {
        scene_->_backScene();
        playSound(soundKey::system_cancel);
    });
}

void BoardMenuLayer::onBackKey() {
    if (!GameManager::get()->removeRemovablePopup()) scene_->_backScene();
}

}  // namespace nubbo
