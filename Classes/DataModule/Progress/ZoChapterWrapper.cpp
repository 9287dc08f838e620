// Questions and small changes. The stored form is in ProgressDocument.cpp, what a run earns in ProgressAwards.cpp.
#include "DataModule/Progress/ZoChapterWrapper.h"

#include <cstdlib>
#include <utility>

#include "DataModule/Counting.h"
#include "DataModule/Progress/DayStamp.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

// The rating counter: it asks at the second showing, jumps to show that it has, and stops counting at the end.
constexpr int kRatingAsked = 100;
constexpr int kRatingCountEnd = 400;
// Added to the count rather than stored, and large enough to lift any count from 0 up past
// kRatingCountEnd.
constexpr int kRatingTaken = 10000;

// Gives the position after the last unlocked record, not the number of unlocked ones: unlocked,
// locked, unlocked gives 3.
template <class Records>
int countUpToLastUnlocked(const Records& records) {
    int size = static_cast<int>(records.size());
    while (size > 0 && !records[size - 1].isUnlock()) --size;
    return size;
}

/// From the game's one generator, which the launch seeds with the time: the same every launch otherwise.
int drawBelow(int size) {
    // lrand48 is never negative, so the remainder lies between 0 and size - 1. A size of 0 gives 0
    // instead of a division by zero.
    const long value = lrand48();
    return size > 0 ? static_cast<int>(value % size) : 0;
}

}  // namespace

bool ZoChapterWrapper::hasChapter(int chapter) const {
    return chapter >= 0 && chapter < std::ssize(chapters_);
}

// Null for an index out of range, which the callers here rely on instead of checking. The pointer
// leads into chapters_ and is invalid once clear, init or load has rebuilt it.
const ZoStage* ZoChapterWrapper::getStage(int chapter, int stage) const {
    if (!hasChapter(chapter) || stage < 0 || stage >= chapters_[chapter].getStageCount()) return nullptr;
    return &chapters_[chapter].getStage()[stage];
}

ZoStage* ZoChapterWrapper::getStage(int chapter, int stage) {
    // Casting const away is allowed since this overload runs on a wrapper that is not const. It
    // keeps the range checks in one place.
    return const_cast<ZoStage*>(std::as_const(*this).getStage(chapter, stage));
}

// Null when the table has no such chapter, or when its boss index has no stage in the player's
// progress.
const ZoStage* ZoChapterWrapper::getBossStage(int chapter) const {
    const auto* record = PlayManager::get()->getChapterObject(chapter);
    return record ? getStage(chapter, record->bossStageIndex) : nullptr;
}

bool ZoChapterWrapper::isChapterUnLock(int chapter) const {
    return hasChapter(chapter) && chapters_[chapter].isUnlock();
}

void ZoChapterWrapper::setChapterUnLock(int chapter) {
    if (hasChapter(chapter)) chapters_[chapter].setUnlock(true);
}

bool ZoChapterWrapper::isStageUnLock(int chapter, int stage) const {
    const ZoStage* record = getStage(chapter, stage);
    return record && record->isUnlock();
}

void ZoChapterWrapper::setStageUnLock(int chapter, int stage) {
    if (ZoStage* record = getStage(chapter, stage)) record->setUnlock(true);
}

int ZoChapterWrapper::getChapterUnLockSize() const {
    return countUpToLastUnlocked(chapters_);
}

int ZoChapterWrapper::getStageUnlockSize(int chapter) const {
    return hasChapter(chapter) ? countUpToLastUnlocked(chapters_[chapter].getStage()) : 0;
}

bool ZoChapterWrapper::isStageClear(int chapter, int stage) const {
    const ZoStage* record = getStage(chapter, stage);
    return record && record->isClear();
}

// The boss stage alone decides; the other stages may still be open.
bool ZoChapterWrapper::isChapterClear(int chapter) const {
    const ZoStage* boss = getBossStage(chapter);
    return boss && boss->isClear();
}

int ZoChapterWrapper::getStageStarCount(int chapter, int stage) const {
    const ZoStage* record = getStage(chapter, stage);
    return record ? record->getStarCount() : 0;
}

int ZoChapterWrapper::sum(int (ZoChapter::*count)() const) const {
    int total = 0;
    for (const ZoChapter& chapter : chapters_) total = saturatingAdd(total, (chapter.*count)());
    return total;
}

int ZoChapterWrapper::getTotalStarCount() const {
    return sum(&ZoChapter::getTotalStarCount);
}

int ZoChapterWrapper::getTotalPlayCount() const {
    return sum(&ZoChapter::getTotalPlayCount);
}

int ZoChapterWrapper::getTotalDeathCount() const {
    return sum(&ZoChapter::getTotalDeathCount);
}

int ZoChapterWrapper::getTotalBossPlayCount() const {
    int total = 0;
    // A chapter without a boss stage adds nothing, and the loop goes on to the next.
    for (int chapter = 0; hasChapter(chapter); ++chapter)
        if (const ZoStage* boss = getBossStage(chapter)) total = saturatingAdd(total, boss->getPlayCount());
    return total;
}

bool ZoChapterWrapper::useCandy(int count) {
    if (!checkCandy(count)) return false;
    // Subtracted in 64 bits, so the result cannot overflow before it is clamped. accumCandy_ stays
    // as it is, and saving is left to the caller.
    totalCandy_ = clampToInt(std::int64_t{totalCandy_} - count);
    return true;
}

// The chapter comes first because the stage is drawn from that chapter's own range. With no
// chapters both are 0.
void ZoChapterWrapper::makeDailyID() {
    dailyChapterID_ = drawBelow(getChapterUnLockSize());
    dailyStageID_ = drawBelow(getStageUnlockSize(dailyChapterID_));
}

// The 0 that clear leaves is no date's stamp, so a new player has the bonus at once.
bool ZoChapterWrapper::isDailyBonusAvailable() const {
    return lastPlayDate_ != todayStamp();
}

// Changes memory only, unlike setAchievePostingRewardTaken, so the caller has to save.
void ZoChapterWrapper::setDailyBonusCleared() {
    lastPlayDate_ = todayStamp();
}

bool ZoChapterWrapper::isAchievePostingRewardAvailable() const {
    return achievePostingDate_ != todayStamp();
}

void ZoChapterWrapper::setAchievePostingRewardTaken() {
    achievePostingDate_ = todayStamp();
    save();
}

// Asking is itself the count, so call this once a showing. From 0 the first call makes 1 and
// answers false; the second makes 2, jumps to 100, saves and answers true. Later calls count from
// 101 to 400 and answer false, and from then on nothing changes. A count of 5 would ask at 12.
bool ZoChapterWrapper::isRequestStarRatingAvailable() {
    if (starRequestCount_ >= kRatingCountEnd) return false;
    ++starRequestCount_;
    if (starRequestCount_ >= kRatingAsked || starRequestCount_ % 10 != 2) return false;
    starRequestCount_ = kRatingAsked;
    save();
    return true;
}

void ZoChapterWrapper::setRequestStarRatingTaken() {
    // A count of 100 becomes 10100, beyond kRatingCountEnd, so the question does not come again.
    // Nothing is saved here.
    starRequestCount_ = saturatingAdd(starRequestCount_, kRatingTaken);
}

// A true answer also marks the notice as seen today, so ask only when about to show it. Just the
// latest id is kept: asking for 7, 8 and 7 on one day answers true each time, while 7 and 7
// answers true, then false.
bool ZoChapterWrapper::isNoticeEventPopupAvailable(int id) {
    const int today = todayStamp();
    if (noticeEventPopupID_ == id && noticeEventSeenDate_ == today) return false;
    noticeEventPopupID_ = id;
    noticeEventSeenDate_ = today;
    save();
    return true;
}

}  // namespace nubbo
