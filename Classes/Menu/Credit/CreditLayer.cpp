/*
 * Lets the player leave the credits early or write to support. Both ways back meet in leaveEarly,
 * which hands over to CreditScene::endCredit, and both do nothing once the scene is ending.
 */
#include "Menu/Credit/CreditLayer.h"

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/PlatformHelper.h"
#include "App/SoundManager.h"
#include "Menu/Credit/CreditScene.h"

namespace nubbo {
namespace {

constexpr Vec2 kBackPosition{892, 573};
constexpr Vec2 kMailPosition{794, 573};

void writeToSupport() {
    const GameManager* game = GameManager::get();
    PlatformHelper::sendEmail(game->getMailAddress(), systemMessage("MailTitle"),
                              systemMessage("MailText", game->getUniqueID()));
}

}  // namespace

void CreditLayer::Initialize(CreditScene* scene) {
    scene_ = scene;
    setBackKeyEnabled(true);
    addButton({"Back.png", "Back_push.png"}, kBackPosition, [this] { onBackButton(); });
    addButton({"Mail.png", "Mail_push.png"}, kMailPosition, writeToSupport);
}

void CreditLayer::onBackKey() {
    // The popup is tried first, so one press closes it and the next one leaves.
    if (!GameManager::get()->removeRemovablePopup() && !scene_->isEnding()) leaveEarly();
}

void CreditLayer::onBackButton() {
    if (scene_->isEnding()) return;
    leaveEarly();
    playSound(soundKey::system_cancel);
}

void CreditLayer::leaveEarly() {
    // Tracked here and not in endCredit, so credits that roll to their end do not count as an
    // exit.
    Analytics::trackEvent("credit", "credit_exit");
    scene_->endCredit();
}

}  // namespace nubbo
