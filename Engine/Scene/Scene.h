#pragma once

#include "Scene/Node.h"

namespace engine {

/// The root of what one screen shows.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
