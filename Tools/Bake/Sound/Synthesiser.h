#pragma once

#include "Sound/Effect.h"

namespace bake {

/// The effect in mono, at its level.
Samples synthesise(const Effect& effect);

}  // namespace bake
