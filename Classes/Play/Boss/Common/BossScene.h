#pragma once

#include "DataModule/Achievements/AchievementId.h"
#include "Play/Screens/PlayScene.h"

namespace nubbo {

class BossLayer;

/// The achievements that every boss stage gives in its own measure.
struct BossAwards {
    /// For a clear within that many seconds.
    AchievementId quickClear = ACHIEVE_NONE;
    int quickSeconds = 0;
    /// For exactly that many deaths in the stage.
    AchievementId manyDeaths = ACHIEVE_NONE;
    int deaths = 0;
};

/// A stage with a fight in it. The fight is a BossLayer, which starts, pauses and ends with the stage.
class BossScene : public PlayScene {
public:
    bool init() override;
    BossLayer* getBossLayer() const { return bossLayer_; }

    void startPlaying(bool fresh) override;
    /// Does nothing while the boss dies or leaves.
    void pausePlaying(bool withPopup) override;
    void stopPlaying() override;
    void clearPlaying() override;
    void restartPlaying() override;
    /// The hero goes on from where it fell.
    void repairPlaying() override;
    void pauseLayers(bool all) override;
    void resumeLayers(bool all) override;
    void increaseDeathCount() override;

protected:
    BossScene(sceneType type, const BossAwards& awards);

    /// Makes the map an endless chain of the chapter's boss pieces; call it in the constructor.
    void streamBossPieces(int chapter);

    /// Makes a fresh fight, not yet initialised, and attaches it: at the start, and at every restart.
    virtual BossLayer* addBossLayer() = 0;
    /// Replaces the fight with a fresh one. A scene that builds its own tree calls this at the end of its init.
    virtual void reset();

private:
    const BossAwards awards_;
    BossLayer* bossLayer_ = nullptr;
    bool lacksPieces_ = false;
};

}  // namespace nubbo
