/*
 * Slides three rows in from the right once the popup's transition is over, then stamps the header
 * down and only then offers the shuffle and play buttons. Each stage starts the next: the rows'
 * arrival is timed, and the stamp's impact adds the buttons.
 */
#include "Play/UI/Popups/MissionLayer.h"

#include "App/SoundManager.h"
#include "Architect/PixelActions.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {
namespace {

constexpr int kRows = 3;
/// Each row starts this many design pixels further right than the one above, and takes this much longer to arrive.
constexpr float kRowStagger = 480;
constexpr float kRowSeconds = 0.2f;

}  // namespace

void MissionLayer::Initialize(PlayScene* scene, bool dim) {
    attachTo(scene, dim);
    header_ = addSprite("Mission.png", {480, 596}, 1);
    header_->setVisible(false);

    for (int i = 0; i < kRows; ++i) {
        const auto index = static_cast<float>(i);
        ScaledSprite* row = addSprite("Store_Item_list.png", {960 + kRowStagger * index, 511 - 160 * index});
        inside(row).addSprite("Challenge_icon_mission.png", {81, 76});
        inside(row).addText("", {326, 76}, {.size = 32, .box = {352, 90}, .align = TextAlign::Left});
        inside(row).addBitmapText("", "Font/UI_Challenge_reward.fnt", {840, 76})->setAnchor({1, 0.5f});
        rows_.push_back(row);
    }
}

void MissionLayer::onTransitionFinished() {
    for (float steps = 1; ScaledSprite * row : rows_) {
        // Row i was placed at 960 + 480 * i and moves 480 * (i + 1) to the left, so all the rows
        // come to rest at x 480: the third goes from 1920 by 1440. The move is in window pixels,
        // hence posScale().
        const Vec2 way{-kRowStagger * steps * posScale(), 0};
        row->run(easeBackOut(CCMoveByInPixels::actionWithDuration(kRowSeconds * steps++, way)));
    }
    // 0.2 * 3 = 0.6 seconds is the time of the last row, so the stamp begins as that row lands.
    run(sequence(delay(kRowSeconds * kRows), call([this] { stampHeader(); })));
}

void MissionLayer::stampHeader() {
    header_->run(stampDown(header_, 5, 24, [this] {
        addButton({"Shuffle.png", "Shuffle_push.png"}, {776, 58}, [this] { shuffleMission(); });
        addButton({"Play_challenge.png", "Play_challenge_push.png"}, {877, 58}, [this] { play(); });
    }));
}

void MissionLayer::shuffleMission() {
    for (ScaledSprite* row : rows_) row->run(CCShake::actionWithDuration(0.2f, {12, 12}));
    playSound(soundKey::system_ok);
}

void MissionLayer::play() {
    removeFromParent();
    scene_->readyPlaying(true);
}

}  // namespace nubbo
