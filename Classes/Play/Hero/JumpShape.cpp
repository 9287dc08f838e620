#include "Play/Hero/JumpShape.h"

#include "App/ScreenMetrics.h"
#include "Play/PlayManager/ObjectIds.h"
#include "Play/PlayManager/Tuning.h"

namespace nubbo::hero {
namespace {

/// A phase that slows down to a standstill just as it ends.
JumpPhase comingToRest(float speed, float seconds) {
    return {speed, speed / seconds, seconds};
}

}  // namespace

// The first phase is the first half of a throw that would reach `tiles` in `seconds`: three quarters of the height.
JumpShape getJumpShape(bool fromJumpTile) {
    const GeneralTuning& tune = tuning();
    const float tiles = fromJumpTile ? tune.MAX_JUMP_BLOCK_NUMBER_ON_JUMP_TILE : tune.MAX_JUMP_BLOCK_NUMBER;
    const float seconds = fromJumpTile ? tune.MAX_JUMP_UP_DURATION_ON_JUMP_TILE : tune.MAX_JUMP_UP_DURATION;
    const float startSpeed = 2 * tiles * kTileSize * posScale() / seconds;
    const float half = seconds / 2;
    return {
        .first = {startSpeed, startSpeed / seconds, half},
        .shortLast = comingToRest(startSpeed / 2, half * tune.HALF_JUMP_UP_LAST_DURATION_TIMES),
        .fullLast = comingToRest(startSpeed / 2 * tune.FULL_JUMP_UP_LAST_V0_TIMES,
                                 half * tune.FULL_JUMP_UP_LAST_DURATION_TIMES),
    };
}

float getTapThreshold() {
    return getJumpShape(false).first.seconds;
}

}  // namespace nubbo::hero
