/*
 * Loads the notices and the ids already opened, lays out the board and writes the ids back when
 * the scene exits. The constructor's order carries the data: the ids come first, since isNew is
 * worked out from them, and the notices next, since the list layer reads them as it is
 * initialized. From then on the list layer reports opened notices through setNoticeIDSeen, which
 * changes only seenIDs_.
 */
#include "Menu/Notice/NoticeScene.h"

#include <algorithm>

#include "App/Analytics.h"
#include "App/Loading/Sheets.h"
#include "App/PlatformHelper.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Json.h"
#include "Graphics/AnimationCache.h"
#include "Menu/Badges.h"
#include "Menu/Notice/NoticeListLayer.h"
#include "Menu/Notice/NoticeMenuLayer.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

constexpr char kSheet[] = "Notice/Nubbo_kit_notice.plist";
constexpr char kBackground[] = "Notice/Notice_back.png";
/// Plain JSON, despite its ending.
constexpr char kSeenFile[] = "noticeID.zoz";

// Rows scroll beneath the covers and masks at 2, while the title and the buttons at 3 stay above
// both.
constexpr int kListZ = 1;
constexpr int kCoverZ = 2;
constexpr int kFrontZ = 3;

// Returns the list by value, because the document it is taken from ends with this function.
Json::Value readList(const char* file) {
    Json::Value document;
    ZoFileIO::jsonValueFromJsonFile(kNoticeDir, file, document, true);
    return json::getArray(document, "list");
}

}  // namespace

void NoticeScene::getAnimCacheTextureList(std::vector<loaderTextureInfo>* list) {
    if (list) list->emplace_back(kSheet);
}

void NoticeScene::makeAnimationCacheWithLoadedTexture() {
    addSheet(kSheet);
    AnimationCache::get().add(kNewBadge);
}

NoticeScene::NoticeScene() {
    loadNoticeIDList();
    loadNoticeList();

    addBackground(kBackground);
    addSprite("Notice_title.png", {129, 573}, kFrontZ);
    addSprite("Notice_nubbo.png", {409, 549}, kFrontZ);
    addSprite("Notice_list_back.png", {480, 317});

    listLayer_ = addChild(NoticeListLayer::node(), kListZ);
    listLayer_->Initialize(this);
    BoardListLayer::addCovers(this, kBackground, 136, 128, kCoverZ);
    addSprite("Notice_mask_top.png", {480, 507}, kCoverZ);
    addSprite("Notice_mask_bottom.png", {480, 127}, kCoverZ);

    menuLayer_ = addChild(NoticeMenuLayer::node(), kFrontZ);
    menuLayer_->Initialize(this);
}

void NoticeScene::onTransitionFinished() {
    Analytics::trackPageview("notice_pageview");
    PlatformHelper::showADBanner();
}

void NoticeScene::setMenuEnabled(bool enabled) {
    menuLayer_->setMenuEnabled(enabled);
    listLayer_->setMenuEnabled(enabled);
}

void NoticeScene::loadNoticeList() {
    for (const Json::Value& entry : readList(kNoticeListFile)) {
        // Entries without an id all share -1, so opening one of them marks them all as seen for
        // the next visit.
        const int id = json::getInt(entry, "id", -1);
        notices_.push_back({.id = id,
                            .title = json::getString(entry, "title"),
                            .content = json::getString(entry, "content"),
                            .link = json::getString(entry, "link"),
                            .tag = json::getInt(entry, "tag", -1),
                            .date = json::getString(entry, "date"),
                            .isNew = checkNoticeItemNew(id)});
    }
}

void NoticeScene::loadNoticeIDList() {
    for (const Json::Value& entry : readList(kSeenFile)) {
        // An entry that is no integer is left out, and the rest of the list still counts.
        if (const std::optional<int> id = json::toInt(entry)) seenIDs_.push_back(*id);
    }
}

bool NoticeScene::saveNoticeIDList() const {
    Json::Value document;
    // The array is assigned explicitly so that a player who has opened nothing gets an empty list
    // in the file instead of null. The reference points into the document, so the appended ids
    // land there directly.
    Json::Value& list = document["list"] = Json::Value(Json::arrayValue);
    for (const int id : seenIDs_) list.append(id);
    ZoFileIO::createDirectory(kNoticeDir);
    return ZoFileIO::jsonValueToJsonFile(kNoticeDir, kSeenFile, document);
}

bool NoticeScene::checkNoticeItemNew(int id) const {
    return std::ranges::find(seenIDs_, id) == seenIDs_.end();
}

void NoticeScene::setNoticeIDSeen(int id) {
    // The check keeps ids unique: opening notice 7 twice stores one 7, and the saved list does not
    // grow with repeated taps.
    if (checkNoticeItemNew(id)) seenIDs_.push_back(id);
}

}  // namespace nubbo
