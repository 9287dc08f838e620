// The result of a cleared stage: recording it, and what the player can do about it.
#include "Play/UI/Popups/ClearLayer.h"

#include "App/Analytics.h"
#include "App/SkinPost.h"
#include "App/SoundManager.h"
#include "Architect/PixelActions.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Network/ZoNetworkManager.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

// Handed to the alert and compared in onEvent, so that only the OK to this question repeats the
// request.
constexpr int kRetryDailyCoinQuestion = 1005;
/// In design pixels from a post button.
constexpr Vec2 kBadgeOffset{-29, 29};

}  // namespace

void ClearLayer::Initialize(PlayScene* scene, bool dim) {
    attachTo(scene, dim);
    recordResult();
    build();
}

int ClearLayer::getSkinBonus() const {
    const SkinAbility ability = inventory().getEquipSkinSpecialAbilID();
    // The chapter abilities are consecutive and the chapter id counts from zero: chapter 0 matches
    // the first ability, chapter 2 the one two places on. The value is cut to whole candies, so
    // 15.9 would give 15.
    const bool earned = ability == SKIN_ABILITY_CANDY_CHAPTER_FIRST + PlayManager::get()->getCurrentChapterID() ||
                        ability == SKIN_ABILITY_CANDY_EVERY_STAGE ||
                        (ability == SKIN_ABILITY_CANDY_BOSS && scene_->isBossScene());
    return earned ? static_cast<int>(inventory().getEquipSkinSpecialAbilValue()) : 0;
}

void ClearLayer::recordResult() {
    PlayManager& play = *PlayManager::get();
    const int chapter = play.getCurrentChapterID();
    const int stage = play.getCurrentStageID();

    // The braces fill score, skinBonus and rubies in the order in which Result declares them; the
    // other members keep their defaults until the lines below set them.
    result_ = {scene_->getNubbo()->getScore(), getSkinBonus(), scene_->getNubbo()->getRubyCount()};
    const int candies = result_.score + result_.skinBonus;
    // Grade and record use the score with the skin bonus, while result_.score stays without it,
    // because the show counts up to the bare score and adds the bonus at the end.
    result_.grade = play.makeCurrentStageStarCount(candies, result_.rubies);
    result_.newRecord = progress().updateStageRecord(chapter, stage, candies, result_.grade);
    result_.dailyBonus = progress().isDailyBonusAvailable() && chapter == progress().getDailyChapterID() &&
                         stage == progress().getDailyStageID();
    // The flag in result_ was taken before this call, and the finale still needs it to ask for the
    // coin.
    if (result_.dailyBonus) progress().setDailyBonusCleared();

    play.updateStageLockState();
    inventory().autoRefillEquipSlot();
    // Saving comes last, so that it covers the new record, the daily bonus and the refilled slots
    // together.
    ZoWrapper::saveTogether({&inventory(), &progress()});
}

void ClearLayer::build() {
    addSprite("Popup_clear.png", {480, 315}, -1);
    addButton({"Continue.png", "Continue_push.png"}, {660, 252}, [this] { goOn(); });
    addButton({"Shop_05.png", "Shop_05_push.png"}, {660, 141}, [this] { goToShop(); });

    const auto addPostButton = [this](SNSType network, const ButtonFrames& frames, Vec2 at) {
        addButton(
            frames, at, [this, network] { post(network); }, 1);
        // The network is the index, so its value must fit the array's two places.
        rewardBadges_[network] = addSprite("Candy_badge.png", at + kBadgeOffset, 1);
    };
    addPostButton(SNS_TWITTER, {"Twitter.png", "Twitter_push.png"}, {150, 147});
    addPostButton(SNS_FACEBOOK, {"Facebook.png", "Facebook_push.png"}, {248, 147});
    addAnimation("ANIM_CLEAR_POST", {392, 146}, 1);

    glow_ = addSprite("Nubbo_clear_effect.png", {274, 283});
    glow_->setVisible(false);
    hero_ = addSprite("Nubbo_clear.png", {284, 277});
    hero_->setVisible(false);

    addSprite("Record_story.png", {674, 432});
    addStageLabel({493, 504});
    resultLabel_ = addBitmapText("000000", "Font/UI_result_number.fnt", {580, 455});
    resultLabel_->setAnchor({0, 0.5f});
}

bool ClearLayer::leave(const char* analyticsAction) {
    // The first tap sets the flag and wins. A second tap, on either button, gets false, so the
    // screen changes once and the visit is tracked once.
    if (std::exchange(leaving_, true)) return false;
    Analytics::trackEvent("continue", analyticsAction, getStageKey());
    playSound(soundKey::system_ok);
    return true;
}

void ClearLayer::goOn() {
    if (!leave("clear_stage")) return;
    // A beaten boss leads on to its cut scene, any other stage back to the previous screen.
    if (scene_->isBossScene()) {
        GameManager::get()->startScreen(SCENE_CUT_AFTER_BOSS, true);
    } else {
        GameManager::get()->backScreen();
    }
}

void ClearLayer::goToShop() {
    if (!leave("clear_shop")) return;
    Analytics::trackEvent("shop", "clear", getStageKey());
    GameManager::get()->replaceScreen(SCENE_SHOP);
}

void ClearLayer::post(SNSType network) {
    Analytics::trackEvent("SNS", network == SNS_TWITTER ? "clear_TW" : "clear_FB");
    // Ids count from zero but players read from one: chapter 0, stage 4 is posted as 1 and 5. The
    // grade is in half stars, so 5 becomes 2.5.
    const int chapter = PlayManager::get()->getCurrentChapterID() + 1;
    const int stage = PlayManager::get()->getCurrentStageID() + 1;
    const double stars = result_.grade / 2.0;
    const std::string text = scene_->isBossScene() ? systemMessage("MessageBossClearPosting", chapter, stars)
                                                   : systemMessage("MessageClearPosting", chapter, stage, stars);
    // The badge still being there is what tells the post that its reward is open.
    postSkinPicture(network, text, rewardBadges_[network] != nullptr);
}

void ClearLayer::onRequestResult(RequestResultId requestId, bool ok) {
    const ScaledSprite* badge = rewardBadges_[requestId == REQUEST_TWITTER_POST ? SNS_TWITTER : SNS_FACEBOOK];
    // The badges guard the reward. The first successful post removes both, so a later one on
    // either network finds none and adds no candies.
    if (!ok || !badge) return;
    progress().increaseCandy(kPostRewardCandy);
    // The result was saved when the popup opened, so these candies need a save of their own.
    progress().save();

    floatUp(addSprite("", windowToDesign(badge->getPosition()), 1), "ANIM_ITEM_CANDY_200_EFFECT", 0.56f, 100);
    for (ScaledSprite*& each : rewardBadges_) removeChild(std::exchange(each, nullptr));
}

void ClearLayer::floatUp(ScaledSprite* sprite, std::string_view animation, float seconds, float rise) {
    sprite->run(CCMoveByInPixels::actionWithDuration(seconds, {0, rise * posScale()}));
    // The sprite goes when the animation ends, whether or not the rise is complete, so the
    // animation's length decides how long it is seen.
    sprite->run(sequence(animate(animation), removeSelf()));
}

void ClearLayer::requestDailyCoin() {
    if (result_.dailyBonus) ZoNetworkManager::get()->requestCoinStuff(COIN_REQUEST_DAILY, this);
}

void ClearLayer::onEvent(const Event& event) {
    GameManager& game = *GameManager::get();
    switch (event.type) {
        case E_EVENT_COIN_SUCCESS: return floatUp(addSprite("", {480, 327}, 10), "ANIM_CLEAR_DAILY_BONUS", 0.5f, 43);
        case E_EVENT_COIN_FAILED:
            return game.showOkCancelAlert(systemMessage("MessageServer_DailyCoinFailed"), kRetryDailyCoinQuestion, this,
                                          0, false);
        case E_EVENT_COIN_ALREADY_GIVEN: return game.showAlert(systemMessage("MessageServer_DailyCoinAlready"));
        case E_EVENT_CONFIRM_OK:
            // A retry goes through the same request, so another failure asks the question again.
            if (event.intParam[0] == kRetryDailyCoinQuestion) requestDailyCoin();
            return;
        default: return;
    }
}

}  // namespace nubbo
