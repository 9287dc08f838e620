/*
 * Gives the popups over a stage their scene, the player's progress and inventory, two spellings of
 * the current stage, and a stamp animation. A popup calls attachTo before addStageLabel, which
 * asks the scene whether it is a boss stage.
 */
#include "Play/UI/Popups/PlayPopup.h"

#include "Architect/PixelActions.h"
#include "Core/Format.h"
#include "DataModule/ZoDataManager.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {

void PlayPopup::attachTo(PlayScene* scene, bool dim) {
    PopupLayer::Initialize(dim, false);
    scene_ = scene;
}

ZoChapterWrapper& PlayPopup::progress() {
    return *ZoDataManager::get()->getChapterWrapper();
}

ZoInventoryWrapper& PlayPopup::inventory() {
    return *ZoDataManager::get()->getInventoryWrapper();
}

std::string PlayPopup::getStageKey() {
    const PlayManager& play = *PlayManager::get();
    // IDs count from 0, so chapter 0 and stage 4 give st_1_5 here and 1-05 on the label.
    return format("st_%d_%d", play.getCurrentChapterID() + 1, play.getCurrentStageID() + 1);
}

void PlayPopup::addStageLabel(Vec2 leftEnd) {
    const PlayManager& play = *PlayManager::get();
    const std::string name = scene_->isBossScene()
                                 ? "BOSS"
                                 : format("%d-%02d", play.getCurrentChapterID() + 1, play.getCurrentStageID() + 1);
    addBitmapText(name, "Font/UI_Shop_price.fnt", leftEnd)->setAnchor({0, 0.5f});
}

Ref<Action> PlayPopup::stampDown(Node* node, float startScale, float shake, std::function<void()> onImpact) {
    // The node grows and shows at once, before the returned action runs, so the action should be
    // run straight away.
    node->setScale(node->getScale() * startScale);
    node->setVisible(true);
    const auto impact = [this, shake, onImpact = std::move(onImpact)] {
        run(CCShake::actionWithDuration(0.2f, {shake, shake}));
        if (onImpact) onImpact();
    };
    // The steps multiply back to the scale that the node came with: a startScale of 5 is undone by
    // 1/5, and 0.8 * 1.25 = 1.
    return sequence(scaleBy(0.2f, 1 / startScale), call(impact), scaleBy(0.05f, 0.8f), scaleBy(0.05f, 1.25f));
}

}  // namespace nubbo
