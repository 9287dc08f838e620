// The rules that turn a finished run into progress.
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

constexpr int kChaptersForAllBlitzMaps = 3;

ZoChapterWrapper& getProgress() {
    return *ZoDataManager::get()->getChapterWrapper();
}

}  // namespace

bool PlayManager::areAllBlitzMapsOpen() {
    return getProgress().getChapterUnLockSize() >= kChaptersForAllBlitzMaps;
}

// Half a star for the clear, one for each ruby, and up to two for the candies.
int PlayManager::makeCurrentStageStarCount(int candies, int rubies) const {
    // With a gradeCandy of 100, a rate of 0.5 and 3 rubies, 100 candies give 6, 50 give 5 and 49
    // give 4. Without a current stage the candies count for nothing.
    const int halfStars = 1 + rubies;
    const stageObject* stage = getCurrentStageObject();
    if (!stage) return halfStars;
    if (candies >= stage->gradeCandy) return halfStars + 2;
    if (static_cast<float>(candies) >= static_cast<float>(stage->gradeCandy) * secondGradeRate_) return halfStars + 1;
    return halfStars;
}

bool PlayManager::updateStageLockState() {
    ZoChapterWrapper& progress = getProgress();
    for (const chapterObject& chapter : chapters_) {
        const int index = chapter.chapterIndex;
        if (chapter.stages.empty()) continue;
        // A chapter that is already open skips the test, so progress once given is not taken back.
        if (!progress.isChapterUnLock(index)) {
            if (!hasEarnedChapter(chapter)) continue;
            progress.setChapterUnLock(index);
        }
        for (int stage = 0; stage < chapter.stageCount; ++stage) {
            // The first stage opens with its chapter, each later one when the stage before it is
            // cleared.
            if (stage == 0 || progress.isStageClear(index, stage - 1)) progress.setStageUnLock(index, stage);
        }
    }
    return progress.save();
}

bool PlayManager::hasEarnedChapter(const chapterObject& chapter) const {
    // Chapter 0 has no chapter before it and so is not earned here; it must already be unlocked in
    // the progress.
    const chapterObject* before = getChapterObject(chapter.chapterIndex - 1);
    // The total is in half stars and the division rounds down, so 41 counts as 20 whole stars.
    return before && getProgress().isStageClear(before->chapterIndex, before->bossStageIndex) &&
           getProgress().getTotalStarCount() / 2 >= chapter.unlockStarCount;
}

}  // namespace nubbo
