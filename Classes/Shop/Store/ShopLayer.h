#pragma once

#include "Architect/MyMenuLayer.h"
#include "Shop/ShopScene.h"

namespace nubbo {

class ShopListLayer;
class TabLayer;

/// The shop page: four tabs over a list that scrolls between two strips of the background.
class ShopLayer : public MyMenuLayer {
public:
    explicit ShopLayer(ShopScene* owner);

    ShopListLayer* getListLayer() const { return listLayer_; }
    void changeTab(ShopTabId tab);

    void setMenuEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onEnter() override;

private:
    void addStrip(const Rect& partOfBackground, Vec2 at);
    void startTutorial();

    ShopScene* owner_;
    ShopTabId currentTab_ = SHOP_TAB_NONE;
    TabLayer* tabLayer_;
    ShopListLayer* listLayer_;
};

}  // namespace nubbo
