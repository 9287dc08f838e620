/*
 * Builds the scrolling rows of the achievements and adds up the points of the earned ones. Each
 * call of makeAchieveList starts from an empty list, asks the shared achievements document for the
 * state of every entry, and hands finished rows to BoardListLayer, which places them.
 */
#include "Menu/Achievements/AchieveListLayer.h"

#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "Menu/Documents.h"

namespace nubbo {
namespace {

// In design pixels.
constexpr Vec2 kFirstRow{465, 467};
constexpr float kViewHeight = 402;

}  // namespace

AchieveListLayer::AchieveListLayer() : BoardListLayer(kFirstRow.y, kViewHeight) {}

int AchieveListLayer::makeAchieveList() {
    removeRows();
    ZoAchieveWrapper& achievements = menu::achievements();
    int total = 0;
    for (const ZoAchieve& achievement : achievements.getAchieveList()) {
        // A hidden achievement is left out of the total as well, even when it is owned. With 10
        // and 20 earned, 30 locked and a hidden 50 owned, the result is 30.
        if (achievement.hidden) continue;
        addRow(makeAchieveListItem(achievement), kFirstRow.x);
        if (achievements.isOwnAchievement(achievement.id)) total += achievement.point;
    }
    // Comes after the loop, because the rows still ask which achievements are new.
    achievements.save();
    makeScrollBar();
    return total;
}

Ref<CCScrollLayerButton> AchieveListLayer::makeAchieveListItem(const ZoAchieve& achievement) {
    auto row = CCScrollLayerButton::buttonWithFrameName({"Achievement_list.png"}, {});
    Widgets content = inside(row.get());
    content.addPicture("Achievement/" + achievement.iconFile, kIconPosition);
    content.addSprite("Achievement_point.png", {805, 35});
    content.addText(achievement.name, {403, 68}, {.size = 32, .box = {602, 42}, .align = TextAlign::Left});
    content.addText(achievement.descr, {403, 31}, {.size = 24, .box = {602, 28}, .align = TextAlign::Left});
    // Anchored at its right edge, so longer numbers grow to the left.
    content.addBitmapText(std::to_string(achievement.point), kNumberFont, {767, 52})->setAnchor({1, 0.5f});

    // The lock goes first: a row that is not owned never gets the new badge.
    if (!menu::achievements().isOwnAchievement(achievement.id)) {
        content.addSprite("Achievement_list_lock.png", {})->setAnchor({});
    } else if (menu::achievements().isNewAchievement(achievement.id)) {
        addNewBadge(row.get());
    }
    return row;
}

}  // namespace nubbo
