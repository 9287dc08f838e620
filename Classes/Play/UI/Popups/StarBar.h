#pragma once

#include <functional>

#include "Architect/MyMenuLayer.h"

namespace nubbo {

class ProgressBar;

/// Three stars over a darkened screen, which fill up to a grade with a fanfare at each.
class StarBar : public MyMenuLayer {
public:
    /// `onFull` runs when the bar has reached the grade, which is in half stars. The burst of each star that is won
    /// goes on `keeper`, the layer that holds the bar, at `starZ`, and stays there when the bar is gone.
    StarBar(int grade, MyMenuLayer& keeper, int starZ, std::function<void()> onFull);

    /// Fills the rest at once, without the fanfares. False when there is no rest.
    bool skip();

private:
    void startFilling();
    void fill(float seconds);

    MyMenuLayer& keeper_;
    int starZ_;
    std::function<void()> onFull_;
    ProgressBar* mask_;
    /// In design pixels of the bar.
    float width_ = 0;
    float target_;
    int marksPassed_ = 0;
};

}  // namespace nubbo
