/*
 * Loads the tables that stages are built from and answers lookups in them. preLoad reads tuning
 * values, the object catalogue and the map list in turn, and then adds two values that no file
 * holds. Chapters and stages are numbered by their place in the map list, so an index is also a
 * position in its vector. Lookups return pointers into these tables, which a reload or
 * purgePlayManager makes invalid.
 */
#include "Play/PlayManager/PlayManager.h"

#include <memory>

#include "App/Logger.h"
#include "App/ScreenMetrics.h"
#include "Core/Format.h"
#include "Core/Report.h"
#include "DataModule/Json.h"
#include "Play/PlayManager/ObjectParserDelegate.h"
#include "Play/PlayManager/VariableParserDelegate.h"

namespace nubbo {
namespace {

constexpr const char* kCataloguePath = "data/ObjectSources.xml";
constexpr const char* kMapListPath = "data/MapList.json";

// Design pixels a second.
constexpr float kEggMoveSpeed = 500;
constexpr float kEggShotSpeed = 1000;

std::unique_ptr<PlayManager> instance;

// With 3 elements, indexes 0 to 2 give a pointer, while -1 and 3 give null. The signed size keeps
// a negative index from being compared as a huge unsigned one.
template <class T>
const T* elementAt(const std::vector<T>& elements, int index) {
    return index >= 0 && index < std::ssize(elements) ? &elements[index] : nullptr;
}

chapterObject readChapter(const Json::Value& entry, int index) {
    chapterObject chapter{.chapterIndex = index,
                          .unlockStarCount = json::getInt(entry, "unlockStarCount"),
                          .unlockCandyCount = json::getInt(entry, "unlockCandyCount")};
    for (const Json::Value& stage : json::getArray(entry, "stageList")) {
        const auto tag = static_cast<stageTag>(json::getInt(stage, "tag"));
        // stageCount has not yet been raised for this stage, so it is the stage's own index. Tags
        // 0, 0, 9, 1 give a bossStageIndex of 2 and a stageCount of 4. STAGE_TAG_HARD_BOSS does
        // not set it.
        if (tag == STAGE_TAG_BOSS) chapter.bossStageIndex = chapter.stageCount;
        chapter.stages.push_back({.stageIndex = chapter.stageCount++,
                                  .chapterIndex = index,
                                  .file = json::getString(stage, "file"),
                                  .tag = tag,
                                  .gradeCandy = json::getInt(stage, "gradeCandy"),
                                  .mapCount = json::getInt(stage, "mapCount")});
    }
    return chapter;
}

// An empty list passes; only a missing one, or a value that is no list, is reported.
bool hasList(const Json::Value& object, const char* key) {
    if (json::getArray(object, key).isArray()) return true;
    reportMissing("list", format("%s in %s", key, kMapListPath));
    return false;
}

}  // namespace

const Tuning& tuning() {
    return PlayManager::get()->getTuning();
}

PlayManager* PlayManager::get() {
    if (!instance) instance = std::make_unique<PlayManager>();
    return instance.get();
}

void PlayManager::purgePlayManager() {
    instance.reset();
}

bool PlayManager::preLoad() {
    if (!LoadVariables() || !LoadObjectSources() || !LoadMapList()) {
        Logger::log("PlayManager preLoad FAILED");
        return false;
    }
    // Set only after all three loads succeed, so calling the Load methods on their own leaves
    // these two as they were. A posScale() of 2 makes the speeds 1000 and 2000.
    tuning_.eggMoveVelocity = kEggMoveSpeed * posScale();
    tuning_.eggShootVelocity = kEggShotSpeed * posScale();
    return true;
}

bool PlayManager::LoadVariables() {
    for (const TuningFile& file : getTuningFiles()) {
        // Each file has its own list of keys, but all of them fill the same tuning_.
        VariableParserDelegate delegate(file.keys, posScale(), tuning_);
        if (!readXmlFile(file.path, delegate)) {
            log(format("Failed to load Variables file : %s", fullPath(file.path).c_str()));
            return false;
        }
    }
    return true;
}

bool PlayManager::LoadObjectSources() {
    // addTileObject keeps the record it already has for an id, so without this a second load would
    // leave the old records in place.
    objectSources_.clear();
    ObjectParserDelegate delegate(posScale(), [this](tileObject object) { addTileObject(std::move(object)); });
    if (readXmlFile(kCataloguePath, delegate)) return true;
    log(format("Failed to load ObjectSources file : %s", fullPath(kCataloguePath).c_str()));
    return false;
}

bool PlayManager::LoadMapList() {
    const auto root = json::parse(readTextFile(kMapListPath).value_or(""));
    if (!root) {
        reportMissing("file", kMapListPath);
        return false;
    }

    // Checked before clearing, so a missing list leaves the earlier levels untouched.
    if (!hasList(*root, "blitz")) return false;
    blitzLevels_.clear();
    for (const Json::Value& level : json::getArray(*root, "blitz")) {
        blitzLevels_.push_back({json::getInt(level, "normalCount"), json::getInt(level, "totalCount")});
    }
    secondGradeRate_ = json::getFloat(*root, "secondGradeRate");

    if (!hasList(*root, "chapterList")) return false;
    chapters_.clear();
    for (const Json::Value& chapter : json::getArray(*root, "chapterList")) {
        // A failure here ends the load with the chapters before this one already stored.
        if (!hasList(chapter, "stageList")) return false;
        // The count before the insertion is the new chapter's index, which keeps chapterIndex
        // equal to its position in chapters_. getChapterObject and the unlock rules depend on
        // that.
        chapters_.push_back(readChapter(chapter, getChapterCount()));
    }
    return true;
}

void PlayManager::addTileObject(tileObject object) {
    const int id = object.id;
    // Records with OBJECT_NONE are dropped, so looking up that id gives null.
    if (id != OBJECT_NONE) objectSources_.try_emplace(id, std::move(object));
}

// The pointer survives the adding of other objects, but not a new LoadObjectSources.
const tileObject* PlayManager::getTileObject(int id) const {
    const auto found = objectSources_.find(id);
    return found == objectSources_.end() ? nullptr : &found->second;
}

int PlayManager::getStageCount(int chapter) const {
    const chapterObject* record = getChapterObject(chapter);
    return record ? record->stageCount : 0;
}

const chapterObject* PlayManager::getChapterObject(int chapter) const {
    return elementAt(chapters_, chapter);
}

const stageObject* PlayManager::getStageObject(int chapter, int stage) const {
    const chapterObject* record = getChapterObject(chapter);
    return record ? elementAt(record->stages, stage) : nullptr;
}

int PlayManager::getBlitzMapCount(int level, bool all) const {
    const BlitzLevel* counts = elementAt(blitzLevels_, level);
    if (!counts) return 0;
    return all ? counts->totalCount : counts->normalCount;
}

}  // namespace nubbo
