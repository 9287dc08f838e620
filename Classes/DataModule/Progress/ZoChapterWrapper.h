#pragma once

#include <optional>
#include <vector>

#include "DataModule/Progress/ZoChapter.h"
#include "DataModule/ZoWrapper.h"

namespace nubbo {

/// The player's progress: candies, stage records, and what the menus offer once or once a day.
///
/// Chapters and stages count from 0; out of range, a question is answered with 0, false or null, and a change
/// does nothing. Nothing saves unless it says so.
class ZoChapterWrapper final : public ZoWrapper {
public:
    ZoChapterWrapper();

    bool load() override;
    bool save() override;
    void clear() override;
    void init() override;

    ZoStage* getStage(int chapter, int stage);
    const ZoStage* getStage(int chapter, int stage) const;
    const ZoBlitz* getBlitz() const { return blitz_ ? &*blitz_ : nullptr; }

    bool isChapterUnLock(int chapter) const;
    void setChapterUnLock(int chapter);
    bool isStageUnLock(int chapter, int stage) const;
    void setStageUnLock(int chapter, int stage);
    /// One more than the index of the last one that is unlocked.
    int getChapterUnLockSize() const;
    int getStageUnlockSize(int chapter) const;

    bool isStageClear(int chapter, int stage) const;
    /// A chapter is clear once its boss is beaten.
    bool isChapterClear(int chapter) const;
    /// Stars are counted in halves.
    int getStageStarCount(int chapter, int stage) const;
    int getTotalStarCount() const;
    int getTotalPlayCount() const;
    int getTotalBossPlayCount() const;
    int getTotalDeathCount() const;

    int getTotalCandyCount() const { return totalCandy_; }
    bool checkCandy(int count) const { return totalCandy_ >= count; }
    /// False, and nothing is taken, when there are too few.
    bool useCandy(int count);
    void increaseCandy(int count);

    /// Record a finished run, add its candies and award what it earned. True for a new best.
    bool updateStageRecord(int chapter, int stage, int candy, int grade);
    bool updateBlitzRecord(int candy, int distance, int creditedCandy = 0);

    /// The bonus stage is drawn from the unlocked ones at each launch, and pays once a day.
    int getDailyChapterID() const { return dailyChapterID_; }
    int getDailyStageID() const { return dailyStageID_; }
    bool isDailyBonusAvailable() const;
    void setDailyBonusCleared();

    bool isAchievePostingRewardAvailable() const;
    /// Saves.
    void setAchievePostingRewardTaken();

    /// Counts a showing of the main menu; true, and saved, on the second.
    bool isRequestStarRatingAvailable();
    void setRequestStarRatingTaken();

    /// True once a day for an event notice, which it then records and saves.
    bool isNoticeEventPopupAvailable(int id);

    bool getShopTutorialDone() const { return shopTutorialDone_; }
    void setShopTutorialDone() { shopTutorialDone_ = true; }

private:
    bool hasChapter(int chapter) const;
    const ZoStage* getBossStage(int chapter) const;
    int sum(int (ZoChapter::*count)() const) const;
    void readCounters(const Json::Value& document);
    void awardChapterClear(int chapter, int stage) const;
    void makeDailyID();

    int totalCandy_ = 0;
    int accumCandy_ = 0;
    int lastPlayDate_ = 0;
    int achievePostingDate_ = 0;
    std::vector<ZoChapter> chapters_;
    std::optional<ZoBlitz> blitz_;
    int starRequestCount_ = 0;
    int noticeEventPopupID_ = -1;
    int noticeEventSeenDate_ = -1;
    bool shopTutorialDone_ = false;
    /// Saving would then write a document without the player's chapters.
    bool stageTableMissing_ = false;
    int dailyChapterID_ = 0;
    int dailyStageID_ = 0;
};

}  // namespace nubbo
