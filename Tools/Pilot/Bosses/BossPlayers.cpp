/*
 * Makes a new player on each call, owned by the caller, so that nothing a player remembers passes
 * from one fight to the next. A chapter outside 1 to 5 throws DriveError, and null is never
 * returned.
 */
#include "Drive/DriveOptions.h"
#include "Pilot/Bosses/Boss1Player.h"
#include "Pilot/Bosses/Boss2Player.h"
#include "Pilot/Bosses/Boss3Player.h"
#include "Pilot/Bosses/Boss4Player.h"
#include "Pilot/Bosses/Boss5Player.h"
#include "Pilot/Bosses/BossPlayer.h"

namespace tools {

std::unique_ptr<BossPlayer> makeBossPlayer(int chapter) {
    switch (chapter) {
        case 1: return std::make_unique<Boss1Player>();
        case 2: return std::make_unique<Boss2Player>();
        case 3: return std::make_unique<Boss3Player>();
        case 4: return std::make_unique<Boss4Player>();
        case 5: return std::make_unique<Boss5Player>();
        default: throw DriveError("chapter " + std::to_string(chapter) + " has no boss player");
    }
}

}  // namespace tools
