#include "Scene/Scene.h"

#include "Scene/Director.h"

namespace engine {

Scene::Scene() {
    setContentSize(Director::get().getWindowSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

}  // namespace engine
