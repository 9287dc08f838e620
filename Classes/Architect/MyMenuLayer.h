#pragma once

#include "Architect/BaseMenuControl.h"
#include "Architect/Widgets.h"
#include "Scene/Layer.h"

namespace nubbo {

/// The base of the game's own layers.
class MyMenuLayer : public Layer, public BaseMenuControl, public Widgets {
public:
    MyMenuLayer() : Widgets(this) {}
};

}  // namespace nubbo
