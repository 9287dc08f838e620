#pragma once

#include <vector>

#include "Play/Boss/Boss5/Attacks/Attack.h"

namespace nubbo::boss5 {

/// A pair of drones from the right edge. Beam panels stop, sweep their beams up and down and withdraw; bomb panels fly
/// at the hero. The attack ends when both are gone.
class Panels : public Attack {
public:
    using Attack::Attack;

    void makePannel();
    void stepBombPanel(ScaledSprite& panel);
    void stepBeam(ScaledSprite& beam);
    void checkPannelList(const Strike& strike);
    void stop();
    /// A game over silences every sound, while the beams wait for a repair.
    void resumeBeamSound() const;
    /// Whether the hero has shot a beam panel down in this fight.
    bool isPanelExplode() const { return panelExploded_; }

private:
    struct PannelUserData : Target {
        /// From its warm-up until it has faded.
        ScaledSprite* beam = nullptr;
    };

    // Panels.cpp
    static Tag getRandomPannelID();
    ScaledSprite* addPanel(Tag kind, float designY);
    void makePhase2Item(const Node& panel);
    void explode(ScaledSprite* panel);
    void forget(const Node* panel);
    /// By its panel or by its beam. A beam whose panel was shot down has none.
    PannelUserData* findRecord(const Node* sprite);

    // PanelsBeams.cpp
    void moveBeamPannel(ScaledSprite* first, ScaledSprite* second);
    void makeBeamLaser(ScaledSprite* panel, float sweep);
    void setBeamLaserOn(ScaledSprite* beam);
    void setBeamLaserOff(ScaledSprite* beam);
    void removeBeamPannel(ScaledSprite* panel);

    std::vector<PannelUserData> panels_;
    /// Those that warm up or burn; the sound loops while there is one.
    int activeBeams_ = 0;
    bool panelExploded_ = false;
};

}  // namespace nubbo::boss5
