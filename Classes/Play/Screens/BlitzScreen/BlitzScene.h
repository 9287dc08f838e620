#pragma once

#include "Play/Screens/BlitzScreen/BlitzLevels.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {

/// The endless mode: random pieces, ever harder and ever faster, in the look of the current chapter.
class BlitzScene final : public PlayScene {
public:
    static Ref<BlitzScene> node() { return create<BlitzScene>(); }
    BlitzScene();

    void restartPlaying() override;
    /// Saves the run so far, and says whether it is a new record.
    bool recordRun(int candy, int distance);

private:
    /// Shows the mission card, whose play button starts the countdown.
    void onFirstShown() override;

    BlitzLevels levels_;
    /// A repaired run ends more than once, and its candies are paid out only once.
    int creditedCandy_ = 0;
};

}  // namespace nubbo
