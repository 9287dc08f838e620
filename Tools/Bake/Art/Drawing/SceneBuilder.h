#pragma once

#include "Art/Drawing/Painter.h"
#include "Art/Recipe/Recipe.h"

namespace bake::art {

/// Carries out the lines of a picture: draws its sources, and gives their parts their motions.
Scene buildScene(const Series& series, SvgFiles& files, Painter& painter);

}  // namespace bake::art
