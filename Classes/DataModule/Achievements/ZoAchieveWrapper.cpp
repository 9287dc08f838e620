#include "DataModule/Achievements/ZoAchieveWrapper.h"

#include "App/GameManager.h"
#include "App/Logger.h"
#include "Core/Report.h"
#include "DataModule/Achievements/AchieveQueue.h"
#include "DataModule/Counting.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Json.h"
#include "DataModule/ZoDataManager.h"

namespace nubbo {
namespace {

int readID(const Json::Value& row) {
    return cutTo16Bits(json::getInt(row, "id", ACHIEVE_NONE));
}

}  // namespace

void awardAchievement(int id) {
    ZoDataManager::get()->getAchieveWrapper()->submitAchievement(id);
}

ZoAchieveWrapper::ZoAchieveWrapper() : ZoWrapper(PlayerDocument::Achievements), queue_(make<AchieveQueue>()) {
    loadOrCreate();
    initAchieveList();
}

ZoAchieveWrapper::~ZoAchieveWrapper() {
    queue_->clear();
}

bool ZoAchieveWrapper::initAchieveList() {
    const std::string path = GameManager::get()->getTextFileName("Achievement/AchieveList.json");
    Json::Value file;
    ZoFileIO::jsonValueFromJsonFile("", path, file, false);
    const Json::Value& rows = json::getArray(file, "list");
    if (rows.isNull()) {
        reportMissing("file", path);
        return false;
    }
    for (const Json::Value& row : rows) {
        definitions_.push_back({.id = readID(row),
                                .iconFile = json::getString(row, "iconFile"),
                                .name = json::getString(row, "name"),
                                .descr = json::getString(row, "descr"),
                                .point = cutTo16Bits(json::getInt(row, "point")),
                                .hidden = json::getBool(row, "hidden")});
    }
    return true;
}

bool ZoAchieveWrapper::load() {
    Json::Value document;
    if (!readDocument(document)) return false;
    const Json::Value& rows = json::getArray(document, "list");
    if (rows.isNull()) return false;
    clear();
    for (const Json::Value& row : rows) earned_.push_back({readID(row), json::getBool(row, "isNew")});
    return true;
}

bool ZoAchieveWrapper::save() {
    // Nothing earned leaves no file. Nor does it write what other documents hold: their next save or the orderly end
    // does that, and nobody acts on this result.
    if (earned_.empty()) return true;
    Json::Value document;
    for (const myAchieveItem& item : earned_) {
        Json::Value& row = document["list"].append(Json::objectValue);
        row["id"] = item.id;
        row["isNew"] = item.isNew;
    }
    return writeDocument(document);
}

void ZoAchieveWrapper::submitAchievement(int id) {
    if (isOwnAchievement(id) || isHiddenAchievement(id)) return;
    Logger::log("ACHIEVE SUBMIT", id);
    earned_.push_back({id, true});
    save();
    queue_->reserveAchievePopup(*getAchievementByID(id));
}

bool ZoAchieveWrapper::isOwnAchievement(int id) const {
    return std::ranges::find(earned_, id, &myAchieveItem::id) != earned_.end();
}

bool ZoAchieveWrapper::isNewAchievement(int id) {
    const auto found = std::ranges::find(earned_, id, &myAchieveItem::id);
    return found != earned_.end() && std::exchange(found->isNew, false);
}

bool ZoAchieveWrapper::isHiddenAchievement(int id) const {
    const ZoAchieve* achievement = getAchievementByID(id);
    return !achievement || achievement->hidden;
}

const ZoAchieve* ZoAchieveWrapper::getAchievementByID(int id) const {
    const auto found = std::ranges::find(definitions_, id, &ZoAchieve::id);
    return found == definitions_.end() ? nullptr : &*found;
}

}  // namespace nubbo
