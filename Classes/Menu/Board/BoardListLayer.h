#pragma once

#include <string>

#include "Architect/CCScrollLayer.h"
#include "Architect/CCScrollLayerButton.h"

namespace nubbo {

/// The list of the notices and of the achievements: wide rows that scroll behind a window in a board.
class BoardListLayer : public CCScrollLayer {
public:
    static constexpr char kNumberFont[] = "Font/UI_Shop_price.fnt";

    /// Adds two slices of the background, above and below the window, for the rows to slide under.
    static void addCovers(Node* scene, const std::string& background, float topHeight, float bottomHeight, int z);

protected:
    /// In a row's picture.
    static constexpr Vec2 kIconPosition{52, 52};

    /// Both are in design pixels: the middle of the first row, and how much of the list shows.
    BoardListLayer(float firstRowY, float viewHeight);

    void removeRows();
    /// Puts the row below the others, with its middle at `x`.
    void addRow(const Ref<CCScrollLayerButton>& row, float x);
    static void addNewBadge(Node* row);

    void makeScrollBar() override;

private:
    float firstRowY_;
    float viewHeight_;
};

}  // namespace nubbo
