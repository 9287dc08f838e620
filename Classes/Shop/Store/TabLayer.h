#pragma once

#include <functional>

#include "Architect/MyMenuLayer.h"
#include "Shop/ShopScene.h"

namespace nubbo {

/// The shop page's row of tabs.
class TabLayer : public MyMenuLayer {
public:
    explicit TabLayer(const std::function<void(ShopTabId)>& onPick);

    void showOpenTab(ShopTabId tab);
    void setMenuEnabled(bool enabled) override { setButtonsEnabled(enabled); }
};

}  // namespace nubbo
