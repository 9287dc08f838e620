/*
 * Adds a way back into the paused stage to the choices it inherits.
 */
#pragma once

#include "Play/UI/Popups/RunChoiceLayer.h"

namespace nubbo {

class PauseLayer : public RunChoiceLayer {
public:
    static Ref<PauseLayer> node() { return make<PauseLayer>(); }
    void Initialize(PlayScene* scene, bool dim);

private:
    void close();
};

}  // namespace nubbo
