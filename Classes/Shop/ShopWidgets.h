// Small pieces that both pages are built from.
#pragma once

#include "Architect/Widgets.h"

namespace nubbo {

inline constexpr char kShopBackground[] = "Backgrounds/UI_store_back.png";
inline constexpr char kItemCountFont[] = "Font/UI_item_store.fnt";

/// Writes a count above 0 in the corner of a full-size item icon.
void addCountLabel(Node* icon, int count);

/// Switches the touches of the list buttons among these nodes.
void setListButtonsEnabled(const std::vector<Ref<Node>>& nodes, bool enabled);

/// Makes a two-state toggle show whether its page is the open one. An open one cannot be pressed.
void showToggleOpen(MenuItemToggle* toggle, bool open);

}  // namespace nubbo
