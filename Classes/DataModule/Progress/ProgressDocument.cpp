// The stored form of the player's progress.
#include "DataModule/Json.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "Play/PlayManager/PlayManager.h"

namespace nubbo {
namespace {

/// The stage table decides how many stages there are; one that the save does not know starts locked.
ZoChapter readChapter(const Json::Value& saved, int stageCount) {
    // The chapter has the table's number of stages whatever was saved. A saved stage beyond that
    // number is not read, and so is gone after the next save.
    ZoChapter chapter(stageCount);
    chapter.setUnlock(json::getBool(saved, "unlock"));
    for (int index = 0; index < stageCount; ++index) {
        // For a stage or a whole chapter that the save lacks this is the null value, and each read
        // below then falls back to false or 0.
        const Json::Value& record = json::element(json::member(saved, "stage"), index);
        ZoStage& stage = chapter.getStage()[index];
        stage.setUnlock(json::getBool(record, "unlock"));
        stage.setPlayCount(json::getInt(record, "playCount"));
        stage.setStarCount(json::getInt(record, "starCount"));
        stage.setDeathCount(json::getInt(record, "deathCount"));
    }
    return chapter;
}

Json::Value writeChapter(const ZoChapter& chapter) {
    Json::Value saved;
    saved["unlock"] = chapter.isUnlock();
    // Set to an array at once, so that a chapter without stages is stored as [] and not as null,
    // which load would reject.
    Json::Value& stages = saved["stage"] = Json::arrayValue;
    for (const ZoStage& stage : chapter.getStage()) {
        Json::Value& record = stages.append(Json::objectValue);
        record["unlock"] = stage.isUnlock();
        record["playCount"] = stage.getPlayCount();
        record["starCount"] = stage.getStarCount();
        record["deathCount"] = stage.getDeathCount();
    }
    return saved;
}

}  // namespace

// The daily stage is drawn from what is unlocked, so the progress has to be in place first.
ZoChapterWrapper::ZoChapterWrapper() : ZoWrapper(PlayerDocument::Progress) {
    loadOrCreate();
    makeDailyID();
}

void ZoChapterWrapper::init() {
    clear();
    // A null document gives every counter its fallback, which keeps the starting values in one
    // place, readCounters.
    readCounters(Json::Value());
    blitz_.emplace();
    for (int chapter = 0; chapter < PlayManager::get()->getChapterCount(); ++chapter)
        chapters_.emplace_back(PlayManager::get()->getStageCount(chapter));
    // The two setters ignore an index that does not exist, so they must follow the loop that
    // builds the chapters.
    setChapterUnLock(0);
    setStageUnLock(0, 0);
}

// The counters not reset here get their values from readCounters, which init and load call right
// after this.
void ZoChapterWrapper::clear() {
    totalCandy_ = accumCandy_ = lastPlayDate_ = achievePostingDate_ = 0;
    chapters_.clear();
    blitz_.reset();
}

void ZoChapterWrapper::readCounters(const Json::Value& document) {
    totalCandy_ = json::getInt(document, "totalCandy");
    accumCandy_ = json::getInt(document, "accumCandy");
    lastPlayDate_ = json::getInt(document, "lastPlayDate");
    achievePostingDate_ = json::getInt(document, "achievePostingDate");
    starRequestCount_ = json::getInt(document, "starRequestCount");
    noticeEventPopupID_ = json::getInt(document, "noticeEventPopupID", -1);
    noticeEventSeenDate_ = json::getInt(document, "noticeEventSeenDate", -1);
    shopTutorialDone_ = json::getBool(document, "tutorialDone");
}

// A document that cannot be read leaves the progress in memory untouched. A failure further down
// comes after clear, so by then the old progress is gone and the new one incomplete.
bool ZoChapterWrapper::load() {
    Json::Value document;
    if (!readDocument(document)) return false;
    clear();
    readCounters(document);

    const Json::Value& blitz = json::getObject(document, "blitz");
    const Json::Value& chapters = json::getArray(document, "chapter");
    // Null means missing or of the wrong type. An empty chapter array is not null and passes.
    if (blitz.isNull() || chapters.isNull()) return false;
    blitz_.emplace();
    blitz_->setCandyRecord(json::getInt(blitz, "candyRecord"));
    blitz_->setDistanceRecord(json::getInt(blitz, "distanceRecord"));

    for (int index = 0; index < PlayManager::get()->getChapterCount(); ++index) {
        const Json::Value& saved = json::element(chapters, index);
        // Only a chapter that the save does contain must have its stages. With five chapters in
        // the table and four in the save, index 4 skips this test and starts locked.
        if (chapters.isValidIndex(index) && json::getArray(saved, "stage").isNull()) return false;
        chapters_.push_back(readChapter(saved, PlayManager::get()->getStageCount(index)));
    }
    // The save has chapters but the stage table gave none, so nothing could be read into
    // chapters_. The flag makes save refuse, since writing the empty list would wipe the stored
    // chapters.
    stageTableMissing_ = chapters_.empty() && !chapters.empty();
    return true;
}

bool ZoChapterWrapper::save() {
    if (stageTableMissing_) return false;
    Json::Value document;
    document["totalCandy"] = totalCandy_;
    document["accumCandy"] = accumCandy_;
    document["lastPlayDate"] = lastPlayDate_;
    document["achievePostingDate"] = achievePostingDate_;
    document["starRequestCount"] = starRequestCount_;
    document["noticeEventPopupID"] = noticeEventPopupID_;
    document["noticeEventSeenDate"] = noticeEventSeenDate_;
    document["tutorialDone"] = shopTutorialDone_;
    // Zeros are written even without a blitz record, because load rejects a document that has no
    // blitz object.
    document["blitz"]["candyRecord"] = blitz_ ? blitz_->getCandyRecord() : 0;
    document["blitz"]["distanceRecord"] = blitz_ ? blitz_->getDistanceRecord() : 0;
    Json::Value& chapters = document["chapter"] = Json::arrayValue;
    for (const ZoChapter& chapter : chapters_) chapters.append(writeChapter(chapter));
    return writeDocument(document);
}

}  // namespace nubbo
