/*
 * Reduces a time to a number that changes once a day, so that two days can be compared as plain
 * ints.
 */
#include "DataModule/Progress/DayStamp.h"

#include <chrono>

#include "Core/Clock.h"

namespace nubbo {

int dayStampOf(std::int64_t secondsSince1970) {
    using namespace std::chrono;
    constexpr hours kZoneOffset{9};
    // 54000 seconds is 15:00 UTC on 1 January 1970, already midnight here, so the result is
    // 19700102.
    const year_month_day date{floor<days>(sys_seconds(seconds(secondsSince1970)) + kZoneOffset)};
    const unsigned monthAndDay = static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day());
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(monthAndDay);
}

int todayStamp() {
    return dayStampOf(engine::currentSeconds());
}

}  // namespace nubbo
