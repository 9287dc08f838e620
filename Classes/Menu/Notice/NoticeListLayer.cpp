/*
 * Builds the rows of the notice board from the scene's list and opens a notice when its row is
 * tapped. The scene must have loaded its notices before Initialize, which reads them at once. A
 * tap first records the id with the scene, then hands the picture and link to the popup.
 */
#include "Menu/Notice/NoticeListLayer.h"

#include <charconv>

#include "App/GameManager.h"
#include "Core/Format.h"
#include "Menu/Notice/NoticeScene.h"

namespace nubbo {
namespace {

// In design pixels.
constexpr float kFirstRowY = 452;
constexpr float kViewHeight = 374;
constexpr float kRowXBesideScrollBar = 465;

// The fourth notice brings the scroll bar and moves the rows aside for it.
constexpr std::size_t kMostRowsWithoutScrolling = 3;

const char* getIcon(int tag) {
    switch (tag) {
        case NOTICE_UPDATE: return "Notice_update.png";
        case NOTICE_EVENT: return "Notice_event.png";
        // Covers both NOTICE_NOTICE and tags that have no icon of their own.
        default: return "Notice_notice.png";
    }
}

/// "02.15" for YYYY0215, and "00.00" for what is no number.
std::string getMonthAndDay(const std::string& date) {
    unsigned digits = 0;
    // If the text does not start with a digit or the number is too large, digits keeps its 0. For
    // "20240215", dividing by 100 gives 202402, whose last two digits are the month 2; the
    // remainder 15 is the day.
    std::from_chars(date.data(), date.data() + date.size(), digits);
    return format("%02u.%02u", digits / 100 % 100, digits % 100);
}

}  // namespace

NoticeListLayer::NoticeListLayer() : BoardListLayer(kFirstRowY, kViewHeight) {}

void NoticeListLayer::Initialize(NoticeScene* scene) {
    scene_ = scene;
    makeNoticeList();
}

void NoticeListLayer::makeNoticeList() {
    removeRows();
    // Decided before any row is added, because the x of each row depends on it.
    const bool scrolls = scene_->getNoticeList().size() > kMostRowsWithoutScrolling;
    for (const ZoNotice& notice : scene_->getNoticeList()) {
        addRow(makeNoticeListItem(notice), scrolls ? kRowXBesideScrollBar : kDesignCentre.x);
    }
    if (scrolls) makeScrollBar();
}

Ref<CCScrollLayerButton> NoticeListLayer::makeNoticeListItem(const ZoNotice& notice) {
    // The notice is captured by value, so the row's tap does not depend on the scene's vector
    // staying in place.
    auto row = CCScrollLayerButton::buttonWithFrameName({"Achievement_list.png", "Achievement_list_push.png"},
                                                        [this, notice](CCScrollLayerButton*) { menuSelector(notice); });
    Widgets content = inside(row.get());
    content.addSprite(getIcon(notice.tag), kIconPosition);
    content.addText(notice.title, {352, 52}, {.size = 34, .box = {495, 82}, .align = TextAlign::Left});
    // Anchored at its right edge, so that the dates line up at x 830 whatever their width.
    content.addBitmapText(getMonthAndDay(notice.date), kNumberFont, {830, 52})->setAnchor({1, 0.5f});
    if (notice.isNew) addNewBadge(row.get());
    return row;
}

void NoticeListLayer::menuSelector(const ZoNotice& notice) {
    scene_->setNoticeIDSeen(notice.id);
    GameManager::get()->showNoticePopup(notice.id, notice.content, notice.link);
}

void NoticeListLayer::setMenuEnabled(bool enabled) {
    setTouchEnabled(enabled);
    for (const Ref<Node>& row : getAllListItems()) {
        // Each row has its own touch switch besides the layer's. The cast relies on makeNoticeList
        // adding no other kind of row.
        static_cast<CCScrollLayerButton*>(row.get())->setIsTouchEnable(enabled);
    }
}

}  // namespace nubbo
