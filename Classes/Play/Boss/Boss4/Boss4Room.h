// The measures of the fourth boss's room that the belt and the fight share, in design pixels.
#pragma once

#include <string_view>

#include "App/ScreenMetrics.h"
#include "Play/PlayManager/ObjectIds.h"

namespace engine {
class Node;
}

namespace nubbo::boss4 {

inline constexpr float kBeltTop = 2 * kTileSize;
/// Things come onto the belt between the two halves of this box.
inline constexpr Vec2 kObstacleBox{941, 178};
inline constexpr char kPlateFrame[] = "Terrain_Stage_04_06.png";

/// Lays tiles right across the window, and far enough beyond it that a shake shows no end.
void addTileRow(Node* layer, std::string_view frame, float bottom, int z = 0);

}  // namespace nubbo::boss4
