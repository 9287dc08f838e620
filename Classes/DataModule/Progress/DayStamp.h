#pragma once

#include <cstdint>

namespace nubbo {

/// The date in UTC+9 as YYYYMMDD. The game's day turns over there, wherever the player is.
int dayStampOf(std::int64_t secondsSince1970);
int todayStamp();

}  // namespace nubbo
