/*
 * Checks the notations for a changing value against numbers worked out for frames 2 to 5.
 */
#include <gmock/gmock.h>

#include "Art/Recipe/Lines.h"
#include "Art/Recipe/Track.h"

namespace bake::art {
namespace {

TEST(TrackTest, GivesEachFrameItsValue) {
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"7", {7, 7, 7, 7}},
        {"0 30", {0, 10, 20, 30}},
        {"0 360 loop", {0, 90, 180, 270}},
        {"3:10 5:30", {10, 10, 20, 30}},
        {"0%:0 100%:9 in", {0, 1, 4, 9}},
        {"2:0 4:8:step 5:1", {0, 0, 8, 1}},
        {"wave 2 phase 0.25", {3, 1, -1, 1}},
        {"(f + 10*max(0, u-0.5))", {2, 3, 4, 7.5}},
    };
    for (const auto& [text, expected] : cases) {
        // The 1 is the value that a wave swings about: 2, 0, -2, 0 becomes 3, 1, -1, 1. In a
        // formula u is (f - 2) / 4.
        const Track track(splitWords(text, {}), {2, 5}, 1, {});
        std::vector<double> values;
        for (int frame = 2; frame <= 5; ++frame) values.push_back(track.numberAt(frame));
        EXPECT_THAT(values, testing::Pointwise(testing::DoubleNear(1e-9), expected)) << text;
    }
}

}  // namespace
}  // namespace bake::art
