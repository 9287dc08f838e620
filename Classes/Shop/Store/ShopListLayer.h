#pragma once

#include "Architect/CCScrollLayer.h"
#include "Shop/ShopScene.h"

namespace nubbo {

class CCScrollLayerButton;

/// The entries of one tab, a row for each. The tutorial's entry and the one on sale have a second row at the top.
class ShopListLayer : public CCScrollLayer {
public:
    explicit ShopListLayer(ShopScene* scene);

    void makeShopList(ShopTabId tab);
    /// Keeps the scroll position unless the number of rows changes.
    void updateShopList() { makeShopList(shownTab_); }
    /// Null outside the tutorial, and when the catalogue has nothing that the tutorial could have the player buy.
    CCScrollLayerButton* getTutorialRow() const { return tutorialRow_; }

    void setMenuEnabled(bool enabled) override;

protected:
    void makeScrollBar() override;

private:
    CCScrollLayerButton* makeShopListItem(const Ref<ZoItemShop>& entry);
    void listItemSelector(ZoItemShop* entry);

    ShopScene* scene_;
    ShopTabId shownTab_ = SHOP_TAB_UTIL;
    CCScrollLayerButton* tutorialRow_ = nullptr;
};

}  // namespace nubbo
