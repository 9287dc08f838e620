#pragma once

#include <string>

namespace bake::maps {

inline constexpr int kChapters = 5;
inline constexpr int kEndlessLevels = 5;
/// A chapter's stages, counted from 1: normal ones, the boss, hard ones, the hard boss.
inline constexpr int kBossStage = 13;
inline constexpr int kHardBossStage = 18;

enum class MapKind { Stage, BossPiece, EndlessPiece, Credits };

/// What a map is, which its path says: "Chapter2/07", "Boss1/03", "Endless4/02" or "Credits".
struct MapName {
    MapKind kind = MapKind::Stage;
    /// The chapter, or the endless level. Both numbers count from 1.
    int group = 0;
    int number = 0;

    /// `file` is "Maps/Chapter2/07.map".
    static MapName ofSource(const std::string& file);

    bool operator==(const MapName&) const = default;
    bool isPiece() const { return kind == MapKind::BossPiece || kind == MapKind::EndlessPiece; }
    bool isBossStage() const { return kind == MapKind::Stage && (number == kBossStage || number == kHardBossStage); }
    bool isStreamedBoss() const;
    /// Of the bosses, only the third is fought on a map of its own.
    bool hasOwnMap() const;
    /// Under "data/Maps/".
    std::string bakedFile() const;
};

}  // namespace bake::maps
