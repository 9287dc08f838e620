/*
 * Counts each finished run, record or not, then raises the bests that it beat.
 */
#include "DataModule/Progress/ZoStage.h"

#include "DataModule/Counting.h"

namespace nubbo {
namespace {

/// True when `result` has become the new record.
bool beat(int& record, int result) {
    // A tie is no record.
    if (result <= record) return false;
    record = result;
    return true;
}

}  // namespace

void ZoStage::countRun() {
    playCount_ = saturatingAdd(playCount_, 1);
}

bool ZoStage::updateRecord(int /*candy*/, int grade) {
    countRun();
    return beat(starCount_, grade);
}

bool ZoBlitz::updateRecord(int candy, int distance) {
    countRun();
    // Two statements, since `||` alone would skip the distance whenever the candies set a record.
    const bool moreCandy = beat(candyRecord_, candy);
    const bool further = beat(distanceRecord_, distance);
    return moreCandy || further;
}

}  // namespace nubbo
