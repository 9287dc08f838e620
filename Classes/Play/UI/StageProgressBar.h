#pragma once

#include <array>

#include "Play/PlayManager/ObjectIds.h"
#include "Scene/Node.h"

namespace nubbo {

class Nubbo;
class ScaledSprite;

/// Shows how far the hero has come in a stage, and where its rubies are. Places are map columns.
class StageProgressBar : public Node {
public:
    explicit StageProgressBar(const Nubbo& hero);

    void showHero(int column, int mapWidth);
    /// A marker is placed once. A column of -1 is a ruby that the stage lacks.
    void placeRuby(int index, int column, int mapWidth);
    void showRuby(int index, bool taken);

private:
    Vec2 placeOf(int column, int mapWidth) const;

    const Nubbo& hero_;
    ScaledSprite* heroMarker_;
    std::array<ScaledSprite*, kRubiesPerStage> rubyMarkers_{};
};

}  // namespace nubbo
