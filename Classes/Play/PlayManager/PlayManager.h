#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Play/PlayManager/Tuning.h"
#include "Play/PlayManager/tileObject.h"

namespace nubbo {

enum stageTag : int {
    STAGE_TAG_NORMAL = 0,
    STAGE_TAG_HARD = 1,
    STAGE_TAG_BOSS = 9,
    STAGE_TAG_HARD_BOSS = 10,
};

struct stageObject {
    int stageIndex = 0;
    int chapterIndex = 0;
    /// Under "data/Maps/".
    std::string file;
    stageTag tag = STAGE_TAG_NORMAL;
    /// The candies that earn the full candy grade.
    int gradeCandy = 0;
    /// How many pieces the map of a streamed boss stage has.
    int mapCount = 0;

    bool isBoss() const { return tag == STAGE_TAG_BOSS || tag == STAGE_TAG_HARD_BOSS; }
};

struct chapterObject {
    int chapterIndex = 0;
    int stageCount = 0;
    /// The last stage tagged STAGE_TAG_BOSS; -1 when there is none.
    int bossStageIndex = -1;
    /// The whole stars that open the chapter, once the boss before it is beaten.
    int unlockStarCount = 0;
    /// The price, in coins, of opening it early.
    int unlockCandyCount = 0;
    std::vector<stageObject> stages;
};

/// All that a stage needs and that is not the player's: the stage tables, the object catalogue and the tuning values.
/// Chapters, stages and levels count from 0, and a lookup out of range gives null or 0.
class PlayManager {
public:
    static PlayManager* get();
    static void purgePlayManager();

    /// Reads the tuning files, the catalogue and the map list, and stops at the first that fails.
    bool preLoad();
    bool LoadVariables();
    bool LoadObjectSources();
    bool LoadMapList();

    const Tuning& getTuning() const { return tuning_; }

    /// The first record with an id wins.
    void addTileObject(tileObject object);
    const tileObject* getTileObject(int id) const;

    int getChapterCount() const { return static_cast<int>(chapters_.size()); }
    int getStageCount(int chapter) const;
    const chapterObject* getChapterObject(int chapter) const;
    const stageObject* getStageObject(int chapter, int stage) const;
    const stageObject* getCurrentStageObject() const { return getStageObject(currentChapterID_, currentStageID_); }

    int getCurrentChapterID() const { return currentChapterID_; }
    int getCurrentStageID() const { return currentStageID_; }
    void setCurrentChapterID(int chapter) { currentChapterID_ = chapter; }
    void setCurrentStageID(int stage) { currentStageID_ = stage; }

    int getBlitzLevelCount() const { return static_cast<int>(blitzLevels_.size()); }
    /// With `all`, also the pieces that use the obstacles of later chapters.
    int getBlitzMapCount(int level, bool all) const;
    /// Whether the player has come far enough to meet those.
    static bool areAllBlitzMapsOpen();

    /// The part of a stage's gradeCandy that earns half the candy grade.
    float getSecondGradeRate() const { return secondGradeRate_; }
    /// The grade of a finished run of the current stage, in half stars from 1 to 6.
    int makeCurrentStageStarCount(int candies, int rubies) const;
    /// Opens every chapter and stage that the player has earned. Returns whether the progress was saved.
    bool updateStageLockState();

private:
    struct BlitzLevel {
        int normalCount;
        int totalCount;
    };

    bool hasEarnedChapter(const chapterObject& chapter) const;

    std::vector<chapterObject> chapters_;
    float secondGradeRate_ = 0;
    std::vector<BlitzLevel> blitzLevels_;
    std::unordered_map<int, tileObject> objectSources_;
    Tuning tuning_;
    int currentChapterID_ = 0;
    int currentStageID_ = 0;
};

}  // namespace nubbo
