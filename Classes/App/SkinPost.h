#pragma once

#include <string>

#include "App/GameManager.h"

namespace nubbo {

/// Candies for the first post of a clear or of a visit to the achievements.
inline constexpr int kPostRewardCandy = 200;

/// Posts a text with the worn skin's picture. Nothing happens when that picture cannot be read.
void postSkinPicture(SNSType network, const std::string& text, bool reward);

}  // namespace nubbo
