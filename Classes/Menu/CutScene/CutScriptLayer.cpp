/*
 * Shows one line of dialogue at a time by switching a fixed set of widgets on and off. Initialize
 * makes them and must come before changeScript, which picks the portrait, label and arrow position
 * by the speaker. It also sets the scene's skip button, so the scene must have made that button
 * before the first line arrives.
 */
#include "Menu/CutScene/CutScriptLayer.h"

#include "Graphics/Animation.h"
#include "Menu/CutScene/CutScene.h"

namespace nubbo {
namespace {

enum ZOrder { kBalloonZ = -1, kArrowZ = 2 };

constexpr Vec2 kBalloonPosition{480, 102};
// The portraits mirror each other: both stand 366 from the balloon's x of 480. Speech moves 100
// away from the speaker, to 580 or 380.
constexpr Vec2 kLeftPortraitPosition{114, 106};
constexpr Vec2 kRightPortraitPosition{846, 106};

constexpr Vec2 kNarrationPosition{480, 116};
constexpr Vec2 kLeftSpeechPosition{580, 116};
constexpr Vec2 kRightSpeechPosition{380, 116};
constexpr Color kTextColor{255, 255, 255};
constexpr TextLook kNarrationLook{.size = 30, .box = {806, 140}, .align = TextAlign::Left, .color = kTextColor};
constexpr TextLook kSpeechLook{.size = 30, .box = {660, 140}, .align = TextAlign::Left, .color = kTextColor};

constexpr Vec2 kArrowPosition{96, 36};
constexpr Vec2 kArrowBesidePortraitPosition{274, 36};
constexpr int kArrowFrames = 5;
constexpr float kArrowSecondsPerFrame = 0.1f;

void showPortrait(ScaledSprite* portrait, bool speaks, const std::string& frame) {
    portrait->setVisible(speaks);
    // The frame is set only for the one who speaks, so a narrator's profileID is never looked up.
    if (speaks) portrait->setFrame(frame);
}

void showText(ScaledTTFLabel* label, bool speaks, const std::string& text) {
    label->setVisible(speaks);
    label->setText(speaks ? text : "");
}

}  // namespace

void CutScriptLayer::Initialize(CutScene* scene) {
    scene_ = scene;
    addSprite("profile_bg.png", kBalloonPosition, kBalloonZ);
    leftPortrait_ = addSprite("", kLeftPortraitPosition);
    rightPortrait_ = addSprite("", kRightPortraitPosition);

    narrationLabel_ = addText("", kNarrationPosition, kNarrationLook);
    speechLabel_ = addText("", kLeftSpeechPosition, kSpeechLook);

    arrow_ = addAnimation(makeAnimation("profile_arrow_%02d.png", kArrowFrames, kArrowSecondsPerFrame), kArrowPosition,
                          kArrowZ);
    arrow_->setVisible(false);
}

void CutScriptLayer::changeScript(const CutSceneScript& line, bool last) {
    // Comes before the return below, so a line with an unknown speaker still offers the skip
    // button while the previous text stays.
    scene_->setSkipMenuVisible(true);
    const bool left = line.type == Speaker::Left;
    const bool right = line.type == Speaker::Right;
    const bool narration = line.type == Speaker::Narrator;
    if (!left && !right && !narration) return;

    showPortrait(leftPortrait_, left, line.profileID);
    showPortrait(rightPortrait_, right, line.profileID);

    // A name takes the first row of the same label: "A" and "Hello" become "A\nHello". Without a
    // name there is no empty row.
    const std::string text = line.name.empty() ? line.contents : line.name + "\n" + line.contents;
    showText(narrationLabel_, narration, text);
    showText(speechLabel_, !narration, text);
    speechLabel_->setScaledPositionInPixels(left ? kLeftSpeechPosition : kRightSpeechPosition);

    // The arrow's usual place at x 96 is near the left portrait at 114, so it moves to 274 while
    // that portrait is shown.
    arrow_->setScaledPositionInPixels(left ? kArrowBesidePortraitPosition : kArrowPosition);
    arrow_->setVisible(!last);
    scene_->setSkipMenuVisible(!last);
}

}  // namespace nubbo
