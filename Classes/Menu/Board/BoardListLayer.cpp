/*
 * Lays out equal rows downwards from a fixed first row and limits both dragging and tapping to the
 * window they scroll in. A subclass calls removeRows, then addRow for each entry, then
 * makeScrollBar. Positions come in as design pixels and are scaled here for the scroll layer.
 */
#include "Menu/Board/BoardListLayer.h"

#include "App/GameManager.h"
#include "Menu/Badges.h"

namespace nubbo {
namespace {

constexpr Rect kDragArea{40, 114, 880, 406};
constexpr float kScrollBarX = 904;

}  // namespace

BoardListLayer::BoardListLayer(float firstRowY, float viewHeight) : firstRowY_(firstRowY), viewHeight_(viewHeight) {
    setTouchArea(kDragArea);
}

void BoardListLayer::addCovers(Node* scene, const std::string& background, float topHeight, float bottomHeight, int z) {
    const auto addCover = [&](float height, float y) {
        const Ref<ScaledSprite> cover = ScaledSprite::BackSpriteWithFile(GameManager::getResourceFileName(background),
                                                                         {0, 0, kDesignSize.width, height});
        // A slice that cannot be loaded is skipped; the other one is still added.
        if (!cover) return;
        cover->setScale(nodeScale());
        scene->addChild(cover, z)->setScaledPositionInPixels({kDesignCentre.x, y});
    };
    addCover(topHeight, kDesignSize.height - topHeight / 2);
    addCover(bottomHeight, bottomHeight / 2);
}

void BoardListLayer::removeRows() {
    removeAllListItems();
    // Without this a list rebuilt after scrolling would keep its old offset.
    resetListLocation();
    setListSize(0, 0, viewHeight_ * posScale());
}

void BoardListLayer::addRow(const Ref<CCScrollLayerButton>& row, float x) {
    // The rows already present give the place of the new one, so all rows must share one height.
    // At scale 1, with the first row at 467 and rows 100 high, the third is centred at 467 - 2 *
    // 100 = 267.
    const int above = static_cast<int>(getAllListItems().size());
    const float height = row->getScaledContentSizeInPixels().height;
    const float view = viewHeight_ * posScale();
    const Vec2 first = designToWindow(Vec2{x, firstRowY_});

    row->setPosition(first - Vec2{0, static_cast<float>(above) * height});
    // What has slid under a cover cannot be tapped.
    row->setTouchArea({0, first.y + height / 2 - view, screenSize().width, view});
    addListItem(row);
    setListSize(above + 1, height, view);
}

void BoardListLayer::addNewBadge(Node* row) {
    inside(row).addAnimation(kNewBadge.name, {25, 80});
}

void BoardListLayer::makeScrollBar() {
    setScrollBar("Scrollbar_achievement.png", {kScrollBarX, firstRowY_});
}

}  // namespace nubbo
