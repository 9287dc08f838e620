#pragma once

#include "Play/Screens/PlayScene.h"

namespace nubbo {

/// An ordinary stage: the play manager's current one, from the start of its map to the goal.
class NormalStageScene final : public PlayScene {
public:
    static Ref<NormalStageScene> node() { return create<NormalStageScene>(); }
    NormalStageScene() : PlayScene(SCENE_TYPE_NORMAL) {}
};

}  // namespace nubbo
