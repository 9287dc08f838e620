/*
 * Turns a source path into a map's kind, group and number, and those back into the name of the
 * baked file. Both ways go through one table of families, while the credits stand outside it and
 * are handled separately.
 */
#include "Maps/Compiler/MapName.h"

#include "Maps/Compiler/SourceLine.h"

namespace bake::maps {
namespace {

constexpr int kChaseBoss = 3;
constexpr int kBeltBoss = 4;
constexpr int kMostPieces = 99;

struct Family {
    MapKind kind;
    const char* folder;
    const char* bakedPrefix;
    int groups;
    int numbers;
};

constexpr Family kFamilies[] = {
    {MapKind::Stage, "Chapter", "Stage_", kChapters, kHardBossStage},
    {MapKind::BossPiece, "Boss", "Boss_", kChapters, kMostPieces},
    {MapKind::EndlessPiece, "Endless", "Blitz_", kEndlessLevels, kMostPieces},
};

}  // namespace

MapName MapName::ofSource(const std::string& file) {
    if (file == "Maps/Credits.map") return {MapKind::Credits};
    for (const Family& family : kFamilies) {
        for (int group = 1; group <= family.groups; ++group) {
            const std::string folder = std::string("Maps/") + family.folder + std::to_string(group) + "/";
            if (!file.starts_with(folder)) continue;
            // Compares whole paths instead of parsing digits, so only the exact spelling matches:
            // 07.map is found, but 7.map and 007.map end in the failure below.
            for (int number = 1; number <= family.numbers; ++number) {
                if (file == folder + twoDigits(number) + ".map") return {family.kind, group, number};
            }
        }
    }
    Origin{file}.fail("a map is named like Chapter2/07.map (01 to 18), Boss1/03.map, Endless4/02.map or Credits.map");
}

// True for the boss stages of chapters 1, 2 and 5: hasOwnMap rules out 3, and the second test 4.
bool MapName::isStreamedBoss() const {
    return !hasOwnMap() && group != kBeltBoss;
}

bool MapName::hasOwnMap() const {
    return !isBossStage() || group == kChaseBoss;
}

std::string MapName::bakedFile() const {
    for (const Family& family : kFamilies) {
        if (family.kind == kind) return family.bakedPrefix + twoDigits(group) + "_" + twoDigits(number) + ".nubbomap";
    }
    // Only the credits get here, as they have no family.
    return "Credit.nubbomap";
}

}  // namespace bake::maps
