/*
 * Adds up one count over the stages of a chapter, giving 0 for none.
 */
#include "DataModule/Progress/ZoChapter.h"

#include "DataModule/Counting.h"

namespace nubbo {

int ZoChapter::sum(int (ZoStage::*count)() const) const {
    int total = 0;
    for (const ZoStage& stage : stages_) total = saturatingAdd(total, (stage.*count)());
    return total;
}

}  // namespace nubbo
