/*
 * Builds a toggle for each entry of kTabs and reports the picked tab's id through the callback.
 * The id is also the menu's tag, by which showOpenTab finds the one toggle to show as open.
 */
#include "Shop/Store/TabLayer.h"

#include "Shop/ShopWidgets.h"

namespace nubbo {
namespace {

struct Tab {
    ShopTabId id;
    const char* picture;
    const char* caption;
    Vec2 position;
};

constexpr Tab kTabs[] = {
    {SHOP_TAB_UTIL, "Store_tab_util", "MessageShopTabUtil", {151, 493}},
    {SHOP_TAB_UPGRADE, "Store_tab_upgrade", "MessageShopTabUpgrade", {370, 493}},
    {SHOP_TAB_SKIN, "Store_tab_skin", "MessageShopTabSkin", {589, 493}},
    {SHOP_TAB_CANDY, "Store_tab_candy", "MessageShopTabCandy", {808, 493}},
};

constexpr Vec2 kCaptionPosition{130, 27};
constexpr TextLook kCaptionLook{.size = 24, .box = {132, 36}};

}  // namespace

TabLayer::TabLayer(const std::function<void(ShopTabId)>& onPick) {
    for (const Tab& tab : kTabs) {
        const std::string closed = tab.picture + std::string(".png");
        const std::string open = tab.picture + std::string("_push.png");
        // Copies onPick, since the parameter is a reference that may be gone when the tab is
        // pressed.
        const auto pick = [onPick, id = tab.id](MenuItem*) { onPick(id); };
        const auto toggle = ScaledMenuItemToggle::itemWithTarget(pick, {{closed, open}, {open}});
        inside(toggle.get()).addText(systemMessage(tab.caption), kCaptionPosition, kCaptionLook, 1);
        addMenu(toggle, tab.position)->setTag(tab.id);
    }
}

void TabLayer::showOpenTab(ShopTabId tab) {
    for (const Ref<Menu>& menu : getMenus()) {
        // The cast relies on the constructor giving this layer toggles and nothing else; a plain
        // button added here would break it.
        showToggleOpen(static_cast<MenuItemToggle*>(menu->getItem()), menu->hasTag(tab));
    }
}

}  // namespace nubbo
