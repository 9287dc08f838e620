// Lets game code use the engine's names without a prefix.
#pragma once

namespace engine {}

namespace nubbo {
using namespace engine;
}
