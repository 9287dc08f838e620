#pragma once

#include "Architect/BaseMenuControl.h"
#include "Architect/Widgets.h"
#include "Scene/Scene.h"

namespace nubbo {

/// The base of every screen. In a window taller than the canvas it covers the margins with black bars.
class PaddingScene : public Scene, public BaseMenuControl, public Widgets {
public:
    PaddingScene();

    /// Goes back in the history, once however often it is called.
    virtual void _backScene();

protected:
    bool backRequested_ = false;

private:
    void addLetterboxBars();
};

}  // namespace nubbo
