#pragma once

#include "Art/Output/Atlas.h"

namespace bake::art {

/// The frames of one animation, or a single picture.
struct Strip {
    std::string title;
    std::vector<NamedFrame> frames;  ///< Named by what is written under each.
};

/// Pages that show every frame on a mid-tone ground: single pictures side by side, and each animation as a row.
std::vector<Image> drawContactSheets(const std::vector<Strip>& strips);

}  // namespace bake::art
