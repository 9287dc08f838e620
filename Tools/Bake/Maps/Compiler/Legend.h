// What each character of a drawn map stands for.
#pragma once

namespace bake::maps {

inline constexpr char kEmpty = '.';
inline constexpr char kTerrain = '#';
inline constexpr char kCheckpoint = 'C';
inline constexpr char kGoal = 'G';

enum class Role {
    Terrain,  ///< Its picture follows from its neighbours.
    Floor,    ///< A special block that is set into the terrain.
    Block,    ///< A block that stands apart from the terrain.
    Candy,    ///< Goes into the grid, and so shows even at the very end of a piece.
    Item,     ///< Whatever else is taken or hurts.
    Marker,   ///< Checkpoints and triggers.
};

struct Symbol {
    char character;
    const char* name;
    Role role;
    /// Of a kind with several colours, lengths or parts, the first.
    int id;
    /// The first chapter that loads its pictures.
    int chapter = 1;
    /// Whether it works only in the boss fight of that chapter.
    bool bossOnly = false;
    /// What a candy adds to the score.
    int value = 0;
    /// A thing that moves is drawn where the hero meets it at the usual speed, and sets out this many columns later.
    int headStart = 0;

    bool isSolid() const { return role == Role::Terrain || role == Role::Floor || role == Role::Block; }
};

/// Null for an empty cell and for an unknown character.
const Symbol* findSymbol(char character);

}  // namespace bake::maps
