/*
 * Builds the popup for a lost run in one of two forms, chosen by the scene's type. A stage gets
 * fixed pictures, the run's choices and a way to the shop. The blitz scene gets a record screen,
 * which stores the run first and counts score and distance up once the transition is over. A tap
 * or the end of the count leads to finishCounting, which also reveals a new record.
 */
#include "Play/UI/Popups/GameOverLayer.h"

#include <algorithm>

#include "App/Analytics.h"
#include "App/SkinPost.h"
#include "App/SoundManager.h"
#include "Core/Format.h"
#include "Play/Hero/Nubbo.h"
#include "Play/Screens/BlitzScreen/BlitzScene.h"

namespace nubbo {

void GameOverLayer::Initialize(PlayScene* scene, bool dim) {
    attachTo(scene, dim);
    if (scene->getSceneType() == SCENE_TYPE_BLITZ) {
        buildForEndless();
    } else {
        buildForStage();
    }
}

void GameOverLayer::buildForStage() {
    addSprite("Popup_gameover.png", {480, 315});
    addChoices(660, {484, 373, 262, 151});
    addSprite("Gameover.png", {280, 407});
    addSprite("Nubbo_gameover.png", {280, 283});
    addButton({"Shop_04.png", "Shop_04_push.png"}, {198, 151}, [this] { goToShop(); });
    addAnimation("ANIM_GAMEOVER_SHOP", {198, 151});
    addAnimation("ANIM_GAMEOVER_VISIT", {396, 156});
}

void GameOverLayer::goToShop() {
    // Once retire refuses, neither the tracking nor the change of screen takes place.
    if (!retire()) return;
    Analytics::trackEvent("shop", "end", getStageKey());
    GameManager::get()->replaceScreen(SCENE_SHOP);
    playSound(soundKey::system_ok);
}

void GameOverLayer::buildForEndless() {
    score_.total = scene_->getNubbo()->getScore();
    distance_.total = scene_->getNubbo()->getCurrentNubboPositionInMap();
    // The cast holds because Initialize comes here only for the blitz scene type. The answer is
    // kept until the count is over, so the record is not given away early.
    newRecord_ = static_cast<BlitzScene*>(scene_)->recordRun(score_.total, distance_.total);

    addSprite("Popup_clear.png", {480, 315});
    addButton({"Restart_C.png", "Restart_C_push.png"}, {650, 489}, [this] { askRestart("MessagechallengeRestart"); });
    addRepairButton({"Repair_C.png", "Repair_C_push.png"}, {650, 371});
    addButton({"Quit_C.png", "Quit_C_push.png"}, {650, 253}, [this] { askQuit("MessagechallengeQuit"); });
    addButton({"Twitter.png", "Twitter_push.png"}, {496, 150}, [this] { postRecord(SNS_TWITTER); });
    addButton({"Facebook.png", "Facebook_push.png"}, {594, 150}, [this] { postRecord(SNS_FACEBOOK); });
    addSprite("Post.png", {722, 150});
    addSprite("Gameover_C.png", {270, 437});
    addSprite("Record_C.png", {287, 211});

    // The loop goes over pointers, so that the labels end up in the two members and not in copies.
    for (const auto& [counter, y] : {std::pair{&score_, 230.0f}, {&distance_, 165.0f}}) {
        counter->label = addBitmapText("", "Font/UI_result_number.fnt", {218, y});
        counter->label->setAnchor({0, 0.5f});
        counter->show(0);
    }
}

void GameOverLayer::postRecord(SNSType network) const {
    postSkinPicture(network, systemMessage("MessageChallengePosting", distance_.total, score_.total), false);
}

void GameOverLayer::Counter::show(int value) {
    // The smaller counter waits at its total: with a score of 5 and a distance of 300, the score
    // stays at 5 while the distance counts on.
    shown = std::min(value, total);
    label->setText(format("%06d", shown));
}

void GameOverLayer::onTransitionFinished() {
    // Only the record screen makes these labels, so a missing one means the stage form, which has
    // nothing to count.
    if (!score_.label) return;
    enableTargetedTouches(0, Swallow::No);
    schedule(&GameOverLayer::countUp, 0.01f);
    playSound(soundKey::system_credit);
}

void GameOverLayer::countUp() {
    if (score_.shown == score_.total && distance_.shown == distance_.total) return finishCounting();
    for (Counter* counter : {&score_, &distance_}) counter->show(counter->shown + 1);
}

void GameOverLayer::finishCounting() {
    // The schedule doubles as the sign that counting is on. Once it is gone, onTouchBegan lets
    // taps pass and the record's star and sound are not repeated.
    unschedule(&GameOverLayer::countUp);
    for (Counter* counter : {&score_, &distance_}) counter->show(counter->total);
    SoundManager::get()->stopSoundEffect(soundKey::system_credit);
    if (!newRecord_) return;
    addAnimation("ANIM_NEW_STAR", {387, 290});
    playSound(soundKey::system_high);
}

bool GameOverLayer::onTouchBegan(const Touch&) {
    if (!isScheduled(&GameOverLayer::countUp)) return false;
    finishCounting();
    return true;
}

void GameOverLayer::onExit() {
    // Covers leaving in the middle of the count, when finishCounting has not run.
    SoundManager::get()->stopSoundEffect(soundKey::system_credit);
}

}  // namespace nubbo
