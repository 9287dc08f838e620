/*
 * Keeps one record for each drone in play and ends the attack when the last record goes. Bomb
 * panels are steered here frame by frame, while beam panels run on the actions that moveBeamPannel
 * begins. A panel leaves by explode or by plain deletion, and both ways lead to forget. Only stop
 * drops the records without calling onEnd_.
 */
#include "Play/Boss/Boss5/Attacks/Panels.h"

#include <algorithm>

#include "App/SoundManager.h"
#include "Play/Boss/Boss5/Boss5Layer.h"
#include "Play/Boss/Common/BossChance.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::boss5 {
namespace {

// In design pixels.
constexpr float kStartX = 1060;
constexpr float kBombPanelHeights[] = {590, 50};

}  // namespace

Tag Panels::getRandomPannelID() {
    return rollChance(tuning().BOSS_5_PHASE_2_BEAM_PANNEL_FREQ) ? kBeamPanel : kBombPanel;
}

void Panels::makePannel() {
    if (getRandomPannelID() == kBombPanel) {
        for (const float y : kBombPanelHeights) addPanel(kBombPanel, y);
        return;
    }
    ScaledSprite* first = addPanel(kBeamPanel, tuning().BOSS_5_PHASE_2_BEAM_PANNEL_1_FIXED_Y);
    ScaledSprite* second = addPanel(kBeamPanel, tuning().BOSS_5_PHASE_2_BEAM_PANNEL_2_FIXED_Y);
    moveBeamPannel(first, second);
}

ScaledSprite* Panels::addPanel(Tag kind, float designY) {
    const bool isBomb = kind == kBombPanel;
    ScaledSprite* panel = fight_.launch(kind, isBomb ? "ANIM_BOSS_5_BOMB_PANNEL" : "ANIM_BOSS_5_BEAM_PANNEL",
                                        designToWindow(Vec2{kStartX, designY}));
    panels_.push_back(
        {{panel, isBomb ? tuning().BOSS_5_PHASE_2_BOMB_PANNEL_HP : tuning().BOSS_5_PHASE_2_BEAM_PANNEL_HP}});
    return panel;
}

void Panels::stepBombPanel(ScaledSprite& panel) {
    // It comes in from beyond the right edge.
    if (panel.getX() < screenSize().width && Boss5Layer::isOutOfScreen(panel)) {
        // A bomb panel that has flown past the hero goes without an explosion or an item.
        fight_.deleteItemSprite(&panel);
        return forget(&panel);
    }
    fight_.homeIn(panel, tuning().BOSS_5_PHASE_2_BOMB_PANNEL_VELOCITY,
                  tuning().BOSS_5_PHASE_2_BOMB_PANNEL_TARGET_SPEED_TIMES);
    if (fight_.checkHeroCollision(panel)) explode(&panel);
}

void Panels::checkPannelList(const Strike& strike) {
    // explode erases the record at i and the next one moves into its place, so i must not advance
    // then. With two panels and the first at 0 health, i stays 0 and the next turn looks at the
    // former second. The onEnd_ that the last one sets off only schedules a step, so no panel is
    // added during the loop.
    for (size_t i = 0; i < panels_.size();) {
        strike(panels_[i]);
        if (panels_[i].hp > 0) {
            ++i;
        } else {
            // Must come before explode, which drops the record that the sprite is read from.
            makePhase2Item(*panels_[i].sprite);
            explode(panels_[i].sprite);
        }
    }
}

void Panels::makePhase2Item(const Node& panel) {
    // Set for a beam panel that was shot down, and not for a bomb panel, whether shot or spent on
    // the hero.
    if (panel.hasTag(kBeamPanel)) panelExploded_ = true;
    if (rollChance(tuning().BOSS_5_PHASE_2_ITEM_FREQ)) fight_.getDrops().makeItem(panel);
}

void Panels::explode(ScaledSprite* panel) {
    playSound(soundKey::bomb_explosion);
    fight_.addDebris(*panel, kRemains,
                     panel->hasTag(kBeamPanel) ? "ANIM_BOSS_5_BEAM_PANNEL_EXPLODE" : "ANIM_BOSS_5_BOMB_PANNEL_EXPLODE");
    fight_.blowUp(panel);
    panel->correctionPositionX(panel->getScaledSize().width / 2);
    forget(panel);
}

void Panels::forget(const Node* panel) {
    std::erase_if(panels_, [panel](const PannelUserData& record) { return record.sprite == panel; });
    // Call this once for each panel: a further call with no records left would end the attack
    // again.
    if (panels_.empty()) onEnd_();
}

// The result points into panels_ and holds only until a record is added or erased, so callbacks
// look it up anew.
Panels::PannelUserData* Panels::findRecord(const Node* sprite) {
    const auto found = std::ranges::find_if(
        panels_, [sprite](const PannelUserData& record) { return record.sprite == sprite || record.beam == sprite; });
    return found == panels_.end() ? nullptr : &*found;
}

void Panels::stop() {
    panels_.clear();
    // The sound is stopped only if a beam had it running, and the count starts from 0 for the next
    // pair.
    if (std::exchange(activeBeams_, 0) > 0) SoundManager::get()->stopSoundEffect(soundKey::attack_pannel);
}

}  // namespace nubbo::boss5
