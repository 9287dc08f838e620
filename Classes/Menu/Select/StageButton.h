#pragma once

#include <vector>

#include "Architect/CCScrollLayerButton.h"

namespace nubbo {

struct stageObject;

/// Shows a stage's number or kind, whether it is open and its best grade, and starts it.
class StageButton : public CCScrollLayerButton {
public:
    /// Hard stages are numbered among themselves, by `hardNumber`. Null for a stage of no known kind.
    static Ref<StageButton> node(const stageObject& stage, int hardNumber);

private:
    void updateStageStarCount(int halfStars);
    /// The stars sink with the pressed picture.
    void stageMenuTouchCallback(bool pressed);

    std::vector<Node*> stars_;
};

}  // namespace nubbo
