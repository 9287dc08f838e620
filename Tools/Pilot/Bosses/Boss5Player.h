#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Pilot/Bosses/BossPlayer.h"
#include "Play/World/Box.h"

namespace nubbo {
class Boss5Layer;
class Nubbo;
}  // namespace nubbo

namespace tools {

/// Stays in the air, at the safe height nearest to what it wants: a ruby, something to shoot down, an item or the
/// boss. It lets a nearly beaten boss live until it has the three rubies.
class Boss5Player : public BossPlayer {
public:
    enum class BeamPanels { Shoot, Spare };

    explicit Boss5Player(BeamPanels beamPanels = BeamPanels::Shoot) : beamPanels_(beamPanels) {}

    Hands decide(const nubbo::PlayScene& scene) override;

private:
    /// In window pixels, and those a frame.
    struct Danger {
        nubbo::Box box;
        engine::Vec2 velocity;
    };

    std::vector<Danger> findDangers(const nubbo::PlayScene& scene, const nubbo::Boss5Layer& fight);
    float chooseHeight(const nubbo::Boss5Layer& fight, const std::vector<Danger>& dangers, float wanted) const;
    const engine::Node* findTarget(const nubbo::Boss5Layer& fight) const;
    bool wantsToFire(const nubbo::PlayScene& scene, const nubbo::Boss5Layer& fight, const engine::Node* target) const;

    const BeamPanels beamPanels_;
    /// As they were in the last frame.
    std::map<const engine::Node*, engine::Vec2> places_;
    std::optional<float> heroY_;
    Hands hands_;
    float climb_ = 0;
};

}  // namespace tools
