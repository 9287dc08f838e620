#include "Drive/DriveOptions.h"
#include "Pilot/Bosses/BossPlayer.h"

namespace tools {

std::unique_ptr<BossPlayer> makeBossPlayer(int chapter) {
    switch (chapter) {
        default: throw DriveError("chapter " + std::to_string(chapter) + " has no boss player");
    }
}

}  // namespace tools
