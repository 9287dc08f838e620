#pragma once

#include <string>

#include "Sound/Samples.h"

namespace bake {

/// The bytes of an Ogg Vorbis file; always the same ones for the same sound.
std::string encodeOgg(const Samples& sound);

}  // namespace bake
