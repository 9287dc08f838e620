/*
 * Builds the rows of terrain tiles that the belt layer and the fight share.
 */
#include "Play/Boss/Boss4/Boss4Room.h"

#include <cmath>

#include "Architect/Widgets.h"

namespace nubbo::boss4 {

void addTileRow(Node* layer, std::string_view frame, float bottom, int z) {
    // Extra columns on each side. If the window begins 1.5 tiles left of design zero, that is 2 +
    // 1 = 3.
    const int beyond = static_cast<int>(std::ceil(-windowToDesign({}).x / kTileSize)) + 1;
    for (int column = -beyond; column < static_cast<int>(kDesignSize.width / kTileSize) + beyond; ++column) {
        on(layer).addSprite(frame, {(static_cast<float>(column) + 0.5f) * kTileSize, bottom + kTileSize / 2}, z);
    }
}

}  // namespace nubbo::boss4
