#include "Steps.h"

#include "Art/ArtStep.h"
#include "Maps/MapsStep.h"
#include "Notices/NoticeStep.h"
#include "Package/PackageStep.h"
#include "Packs/PacksStep.h"
#include "Sound/SoundStep.h"
#include "SourceVersions.h"
#include "Text/TextStep.h"

namespace bake {

std::vector<Step> allSteps() {
    // Each folder of the baker has a version, made from its sources, so that changing a step redoes that step alone.
    // clang-format off
    return {
        {"package", Stage::Sources, version::kPackage, planPackage},
        {"art", Stage::Sources, version::kArt, planArt},
        {"sound", Stage::Sources, version::kSound, planSound},
        {"text", Stage::Sources, version::kText, planText},
        {"maps", Stage::Sources, version::kMaps, planMaps},
        {"packs", Stage::Packs, version::kPacks, planPacks},
        {"pictures-of-maps", Stage::Packs, version::kMaps, planMapPictures},
        {"notices", Stage::Packs, version::kNotices, planNotices},
    };
    // clang-format on
}

}  // namespace bake
