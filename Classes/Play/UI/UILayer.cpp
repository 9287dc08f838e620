/*
 * Builds the displays and buttons drawn over a stage and keeps them in step with the play.
 * Initialize stores the scene first, since the build steps ask it for its type and its hero, and
 * these and the inventory decide which parts exist. Update methods for parts that only some scenes
 * have do nothing where the part was not made. playStartEffect locks the menu, runs the countdown
 * and then tells the scene to start, while the pause button and the back key ask the scene to
 * pause.
 */
#include "Play/UI/UILayer.h"

#include "App/GameManager.h"
#include "App/Loading/Sheets.h"
#include "App/Logger.h"
#include "Architect/PixelActions.h"
#include "Architect/Widgets.h"
#include "Core/Format.h"
#include "Graphics/AnimationCache.h"
#include "Play/Hero/HeroContext.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"
#include "Play/UI/ItemSlotButton.h"
#include "Play/UI/StageProgressBar.h"

namespace nubbo {
namespace {

using hero::inventory;

constexpr char kSheet[] = "UI/Nubbo_kit_ingame.plist";
constexpr char kScoreFont[] = "Font/UI_Score_number.fnt";
constexpr int kMostHearts = 5;
constexpr int kCentreEffectZ = 10;

constexpr AnimationRow kAnimations[] = {
    {"ANIM_START_3_2_1_GO", "Effect_start_%02d.png", 4, 0.5f},
    {"ANIM_NEW_STAR", "New_star_%02d.png", 19, 0.05f},
    {"ANIM_PERFECT_STAR", "Star_perfect_%02d.png", 21, 0.05f},
    {"ANIM_INGAME_ITEM_USING", "UI_ingame_item_using_%02d.png", 6, 0.05f},
    {"ANIM_GAMEOVER_SHOP", "Shop_04_%02d.png", 19, 0.05f},
    {"ANIM_GAMEOVER_VISIT", "Visit_%02d.png", 14, 0.05f},
    {"ANIM_CLEAR_POST", "Post_%02d.png", 14, 0.05f},
    {"ANIM_CLEAR_SKIN_BONUS", "Record_skin_bonus_%02d.png", 27, 0.05f},
    {"ANIM_CLEAR_STAR_EFFECT", "Record_star_effect_%02d.png", 9, 0.05f},
    {"ANIM_CLEAR_DAILY_BONUS", "Record_daily_coin_%02d.png", 27, 0.05f},
};

// The goal panel drops in from above the screen. In design pixels.
constexpr Vec2 kGoalPanelOverHud{165, 1068};
constexpr Vec2 kGoalPanelOverPopup{215, 1068};
constexpr float kGoalPanelDrop = 500;
// 1068 - 500 = 568. Both starting places share the y of 1068, so this holds for a panel over a
// popup too.
constexpr float kGoalPanelRestY = kGoalPanelOverHud.y - kGoalPanelDrop;

// Pads with zeros but never cuts: 420 gives 000420, and 1234567 keeps its seven digits.
std::string sixDigits(int number) {
    return format("%06d", number);
}

}  // namespace

Ref<UILayer> UILayer::node() {
    return make<UILayer>();
}

void UILayer::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    if (list) list->emplace_back(kSheet);
}

void UILayer::makeAnimationCacheWithLoadedTexture() {
    addSheet(kSheet);
    AnimationCache::get().add(kAnimations);
}

void UILayer::Initialize(PlayScene* scene) {
    scene_ = scene;
    setBackKeyEnabled(true);

    on(this).addSprite("UI_ingame.png", {480, 50}, -2);
    makeHearts();
    makeProgressDisplay();
    makeItemSlots();
    pauseMenu_ = on(this).addButton({"Pause.png", "Pause_push.png"}, {911, 591}, [this] { pauseCallBack(); });
    jumpButton_ = makeButtonPictures("UI_button_jump.png", "UI_button_jump_push.png", {136, 35}, {1, 0.5f});
    actionButton_ = makeButtonPictures("UI_button_action.png", "UI_button_action_push.png", {823, 35}, {0, 0.5f});
    scoreLabel_ = on(this).addBitmapText(sixDigits(0), kScoreFont, {257, 35});
    makeGoalPanel(nullptr);
}

void UILayer::makeHearts() {
    for (int i = 0; i < kMostHearts; ++i) {
        const float x = 651.0f + 36.0f * static_cast<float>(i);
        // Only the hearts the player has go into hearts_, so updateHPLabel leaves the locks alone.
        // An HP count of 3 puts hearts at x 651, 687 and 723 and locks at 759 and 795.
        if (i < inventory().getHPCount()) {
            hearts_.push_back(on(this).addSprite("Heart_full.png", {x, 32}, 1));
        } else {
            on(this).addSprite("Heart_lock.png", {x, 34}, 2);
        }
    }
}

void UILayer::makeProgressDisplay() {
    const sceneType type = scene_->getSceneType();
    // A scene of another type gets neither the bar nor the meter, so the methods that use them
    // check for null.
    if (type == SCENE_TYPE_NORMAL || type == SCENE_TYPE_BOSS3) {
        progressBar_ = addChild(make<StageProgressBar>(*scene_->getNubbo()));
    } else if (type == SCENE_TYPE_BLITZ) {
        constexpr Vec2 kMeter{480, 590};
        on(this).addSprite("Meter_count.png", kMeter);
        distanceLabel_ = on(this).addBitmapText(sixDigits(0), kScoreFont, kMeter + Vec2{22, 2}, 1);
    }
}

void UILayer::makeItemSlots() {
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        const float x = 391.0f + 89.0f * static_cast<float>(slot);
        const ZoItemInventory* stack = inventory().getEquipSlotItem(slot);
        // An unlocked slot with no item in it shows nothing. slots_ can therefore be shorter than
        // kEquipSlotCount, and a position in it is not a slot number.
        if (slot >= inventory().getEquipSlotUnlockSize()) {
            on(this).addSprite("Item_slot_lock.png", {x, 48}, 1);
        } else if (stack && stack->getReference()) {
            slots_.push_back(
                addChild(make<ItemSlotButton>(*scene_->getNubbo(), slot, *stack->getReference(), Vec2{x, 47})));
        }
    }
}

UILayer::ButtonPictures UILayer::makeButtonPictures(std::string_view normal, std::string_view pressed, Vec2 position,
                                                    Vec2 anchor) {
    // Both pictures share a place and an anchor, so that updateButtonState can swap them without
    // the button seeming to move. They carry no callback of their own.
    const ButtonPictures pictures{on(this).addSprite(normal, position), on(this).addSprite(pressed, position)};
    pictures.normal->setAnchor(anchor);
    pictures.pressed->setAnchor(anchor);
    pictures.pressed->setVisible(false);
    return pictures;
}

void UILayer::updateScoreLabel(int score) {
    scoreLabel_->setText(sixDigits(score));
}

void UILayer::updateDistanceLabel(int columns) {
    // The exchange stores the new distance and returns the old, so the text is rebuilt only when
    // the number changes and not on each call with the same column.
    if (distanceLabel_ && std::exchange(shownDistance_, columns) != columns)
        distanceLabel_->setText(sixDigits(columns));
}

void UILayer::updateHPLabel(int hearts) {
    // With 2 hearts, the first two show and the rest are hidden. A count above the size of the
    // list shows them all.
    for (int i = 0; ScaledSprite * heart : hearts_) heart->setVisible(i++ < hearts);
}

void UILayer::updatePositionBar(int position, int mapWidth) {
    if (progressBar_) progressBar_->showHero(position, mapWidth);
}

void UILayer::updateRubyPosition(int ruby0, int ruby1, int ruby2, int mapWidth) {
    if (!progressBar_) return;
    // The index moves on even for a column of -1, so a ruby after a missing one keeps its own
    // number, which updateRubyState relies on.
    for (int index = 0; const int column : {ruby0, ruby1, ruby2}) progressBar_->placeRuby(index++, column, mapWidth);
}

void UILayer::updateRubyState(int index, bool taken) {
    if (progressBar_) progressBar_->showRuby(index, taken);
}

void UILayer::updateButtonState(HudButton button, bool pressed) {
    const ButtonPictures& pictures = button == HudButton::Jump ? jumpButton_ : actionButton_;
    pictures.normal->setVisible(!pressed);
    pictures.pressed->setVisible(pressed);
}

// The ruby, checkpoint and speed-up animations are not in kAnimations, so they must be in the
// animation cache by other means before these effects play.
ScaledSprite* UILayer::playCentreEffect(std::string_view animation) {
    ScaledSprite* effect = on(this).addSprite("", kDesignCentre, kCentreEffectZ);
    // The effect removes itself when its animation ends, so the returned pointer is for immediate
    // use and must not be kept.
    effect->run(sequence(animate(animation), removeSelf()));
    return effect;
}

void UILayer::makeRubyEffect() {
    ScaledSprite* effect = playCentreEffect("ANIM_ITEM_RUBY_EFFECT");
    ParticleManager::get()->makeParticleSystem(PARTICLE_RUBY, this, effect, scene_->getNubbo(), true);
}

void UILayer::makeCheckPointEffect() {
    playCentreEffect("ANIM_CHECK_POINT_EFFECT");
    playSound(soundKey::system_checkpoint);
}

void UILayer::makeSpeedUpEffect() {
    playCentreEffect("ANIM_SPEED_UP_EFFECT");
}

void UILayer::makeUtilBackLight(int itemId) {
    for (ItemSlotButton* slot : slots_) {
        // Stops at the first slot that fits, so one call lights one button at most.
        if (slot->canOffer(itemId)) return slot->lightUp();
    }
}

void UILayer::reset() {
    for (ItemSlotButton* slot : slots_) slot->reset();
    // A map width of 0 leaves the hero no travel, which puts the marker back at the start of the
    // bar.
    updatePositionBar(0, 0);
}

void UILayer::setMenuEnabled(bool enabled) {
    pauseMenu_->setTouchEnabled(enabled);
    for (ItemSlotButton* slot : slots_) slot->setEnabled(enabled);
}

void UILayer::updateItemMenu() {
    // A slot goes when refreshCount returns false. Its node and its entry in slots_ are dropped
    // together, so the other loops over slots_ do not meet a button that has left the layer.
    std::erase_if(slots_, [](ItemSlotButton* slot) {
        if (slot->refreshCount()) return false;
        slot->removeFromParent();
        return true;
    });
}

void UILayer::pauseItems() {
    for (ItemSlotButton* slot : slots_) slot->pauseTimers();
}

void UILayer::resumeItems() {
    for (ItemSlotButton* slot : slots_) slot->resumeTimers();
}

void UILayer::playStartEffect(bool reset) {
    // The pause and item buttons stay off until the countdown's last step turns them on again, so
    // the play cannot be paused from the button before it has started.
    setMenuEnabled(false);
    updateItemMenu();
    // A repair without a checkpoint readies the play twice, and only one countdown may start it.
    removeChild(countdown_.get());

    countdown_ = on(this).addSprite("", {480, 398});
    // The start hangs on this sprite's own sequence, so taking an unfinished countdown off the
    // layer also cancels its call to startPlaying.
    countdown_->run(sequence(animate("ANIM_START_3_2_1_GO"), removeSelf(), call([this, reset] {
                                 setMenuEnabled(true);
                                 if (reset) removeGoalPanel();
                                 scene_->startPlaying(reset);
                             })));
    playSound(soundKey::system_start);
}

void UILayer::makeGoalPanel(Node* parent) {
    // The old panel goes before the checks below, so a call that makes no new panel still clears
    // the last one.
    if (goalPanel_) std::exchange(goalPanel_, nullptr)->removeFromParent();
    const stageObject* stage = PlayManager::get()->getCurrentStageObject();
    // The endless mode has no goal, whichever stage was chosen last.
    if (!stage || scene_->getSceneType() == SCENE_TYPE_BLITZ) return;

    // With a parent the panel hangs on that popup, 50 design pixels further right than over the
    // HUD.
    ScaledSprite* panel =
        on(parent ? parent : this).addSprite("Goal.png", parent ? kGoalPanelOverPopup : kGoalPanelOverHud);
    inside(panel).addBitmapText(format("x%d", stage->gradeCandy), kScoreFont, {100, 110})->setAnchor({0, 0.5f});
    inside(panel).addBitmapText(format("x%d", kRubiesPerStage), kScoreFont, {100, 53})->setAnchor({0, 0.5f});
    // The move counts in window pixels, so the design drop of 500 is scaled by posScale().
    panel->run(easeBackOut(CCMoveByInPixels::actionWithDuration(0.4f, {0, -kGoalPanelDrop * posScale()})));
    goalPanel_ = panel;
}

void UILayer::removeGoalPanel() {
    ScaledSprite* panel = std::exchange(goalPanel_, nullptr).get();
    // There is nothing to remove in the endless mode, without a current stage, or after an earlier
    // removal.
    if (!panel) return;
    // The height comes from designToWindow and is already in window pixels, so unlike the drop it
    // is not scaled again.
    const float rise = designToWindow(Vec2{0, kGoalPanelRestY}).y + panel->getScaledSize().height / 2;
    panel->run(sequence(easeIn(CCMoveByInPixels::actionWithDuration(0.7f, {0, rise}), 3), removeSelf()));
}

void UILayer::pauseCallBack() {
    playSound(soundKey::system_ok);
    scene_->pausePlaying(true);
}

void UILayer::onBackKey() {
    Logger::log("KEY BACK");
    // One press does one thing: if it closed a popup, the stage is not paused as well.
    if (GameManager::get()->removeRemovablePopup()) return;
    // Both the scene and the hero must be playing. In any other state, such as when the stage is
    // already paused, the key has no further effect.
    const bool playing = scene_->getPlayState() == PLAY_STATE_PLAYING &&
                         scene_->getNubbo()->getNubboPlayingState() == NUBBO_STATE_PLAYING;
    if (playing) scene_->pausePlaying(true);
}

}  // namespace nubbo
