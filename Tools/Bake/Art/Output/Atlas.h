#pragma once

#include "Art/Image.h"
#include "Art/Place.h"

namespace bake::art {

struct NamedFrame {
    std::string name;
    TrimmedImage picture;
};

/// Pictures packed into one texture whose sides are powers of two.
struct Atlas {
    Image texture;
    std::vector<Area> areas;  ///< One for each frame; frames with the same pixels share theirs.
};

/// Each picture's edge is repeated round it, so that filtering never reaches a neighbour and tiles join without seams.
/// Fails at `place` when 2048 x 2048 is not enough.
Atlas packAtlas(const std::vector<NamedFrame>& frames, const Place& place);

std::string sheetPropertyList(const std::vector<NamedFrame>& frames, const Atlas& atlas, const std::string& texture);

}  // namespace bake::art
