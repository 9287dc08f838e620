/*
 * Posts the total points to a network and pays candies for the first post that succeeds. A badge
 * pointer doubles as the record that a reward is still due: it is set while the buttons are built,
 * passed on with the post, and checked and cleared when the result comes back through
 * AchieveScene. Initialize must run before a button is pressed, since post reads the total from
 * the scene.
 */
#include "Menu/Achievements/AchieveMenuLayer.h"

#include <utility>

#include "App/Analytics.h"
#include "App/SNSConnector.h"
#include "App/SkinPost.h"
#include "Architect/PixelActions.h"
#include "Core/Report.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Menu/Achievements/AchieveScene.h"
#include "Menu/Badges.h"
#include "Menu/Documents.h"

namespace nubbo {
namespace {

constexpr char kPostPicture[] = "Achievement/Gorvane_Quib_Post.png";
constexpr int kRewardZ = 1;
constexpr float kRewardRise = 100;  // design pixels
constexpr float kRewardSeconds = 0.56f;

}  // namespace

AchieveMenuLayer::AchieveMenuLayer() {
    addPostButton(SNS_TWITTER, {"Twitter.png", "Twitter_push.png"}, {83, 56});
    addPostButton(SNS_FACEBOOK, {"Facebook.png", "Facebook_push.png"}, {181, 56});
    addAnimation("ANIM_CLEAR_POST", {320, 56});
}

void AchieveMenuLayer::Initialize(AchieveScene* scene) {
    BoardMenuLayer::Initialize(scene);
    scene_ = scene;
}

void AchieveMenuLayer::addPostButton(SNSType network, const ButtonFrames& frames, Vec2 at) {
    addButton(frames, at, [this, network] { post(network); });
    // Asked once, while the layer is built. If no reward is available the entry stays null, and
    // later results pay nothing.
    if (menu::progress().isAchievePostingRewardAvailable()) {
        badges_[network] = addSprite("Candy_badge.png", at + kBadgeOffset);
    }
}

void AchieveMenuLayer::post(SNSType network) {
    // Without the picture nothing is posted or tracked; the missing file is reported instead.
    const std::optional<Image> picture = Image::load(kPostPicture);
    if (!picture) return reportMissing("post picture", kPostPicture);

    Analytics::trackEvent("SNS", network == SNS_TWITTER ? "achv_TW" : "achv_FB");
    const int points = scene_->getTotalPoint();
    GameManager::get()->getSNS(network)->postWall(systemMessage("MessageAchievePosting", points, points), &*picture,
                                                  badges_[network] != nullptr);
}

void AchieveMenuLayer::onRequestResult(RequestResultId requestId, bool ok) {
    const ScaledSprite* badge = badges_[requestId == REQUEST_TWITTER_POST ? SNS_TWITTER : SNS_FACEBOOK];
    // A failed post leaves the badges in place, so another try can still earn the candies.
    if (!ok || !badge) return;
    menu::progress().increaseCandy(kPostRewardCandy);
    menu::progress().save();

    // The effect starts where the badge is, so the position must be read before the badges are
    // removed below. It is converted because addSprite takes design pixels.
    addSprite("", windowToDesign(badge->getPosition()), kRewardZ)
        ->run(sequence(together(animate("ANIM_ITEM_CANDY_200_EFFECT"),
                                CCMoveByInPixels::actionWithDuration(kRewardSeconds, {0, kRewardRise * posScale()})),
                       removeSelf()));
    // Clears both networks, not just the one that posted: after a reward for Twitter, a post to
    // Facebook finds null and pays nothing.
    for (ScaledSprite*& each : badges_) removeChild(std::exchange(each, nullptr));
}

}  // namespace nubbo
