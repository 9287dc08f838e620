#pragma once

#include <deque>

#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "Scene/Node.h"

namespace nubbo {

/// Shows the banners of awards one after another, on whichever scene is running.
///
/// It belongs to no scene, and is a node only for its per-frame update: a banner goes with its scene, and somebody
/// has to notice and carry on in the next.
class AchieveQueue : public Node {
public:
    void reserveAchievePopup(const ZoAchieve& achievement);
    /// Drops the banner on screen and those that wait.
    void clear();

    void update(float seconds) override;

private:
    void dropBanner();
    void showAchievePopup();
    void showNextAchievePopup();

    /// The first is the one on screen.
    std::deque<ZoAchieve> waiting_;
    Weak<Node> banner_;
    float secondsShown_ = 0;
};

}  // namespace nubbo
