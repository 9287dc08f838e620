/*
 * Keeps a chapter's unlock flag and its stages, whose number is fixed at construction by the
 * caller. The totals are not stored but summed anew at each call, by handing a ZoStage getter to
 * one private method.
 */
#pragma once

#include <vector>

#include "DataModule/Progress/ZoStage.h"

namespace nubbo {

/// The player's progress in one chapter.
class ZoChapter {
public:
    explicit ZoChapter(int stageCount) : stages_(stageCount) {}

    bool isUnlock() const { return unlock_; }
    void setUnlock(bool unlock) { unlock_ = unlock; }

    // Meant for changing stages in place: resizing the vector would invalidate the pointers that
    // ZoChapterWrapper::getStage hands out.
    std::vector<ZoStage>& getStage() { return stages_; }
    const std::vector<ZoStage>& getStage() const { return stages_; }
    int getStageCount() const { return static_cast<int>(stages_.size()); }

    int getTotalPlayCount() const { return sum(&ZoStage::getPlayCount); }
    int getTotalStarCount() const { return sum(&ZoStage::getStarCount); }
    int getTotalDeathCount() const { return sum(&ZoStage::getDeathCount); }

private:
    int sum(int (ZoStage::*count)() const) const;

    bool unlock_ = false;
    std::vector<ZoStage> stages_;
};

}  // namespace nubbo
