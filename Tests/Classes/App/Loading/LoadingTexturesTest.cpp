/*
 * Enters a stage through the driver and lists the textures still alive, to show that the loading
 * screen's pictures are freed.
 */
#include <gmock/gmock.h>

#include "Drive/Driver.h"
#include "Graphics/Texture.h"

namespace {

using namespace nubbo;
using namespace testing;
using namespace engine;

std::vector<std::string> livingTextures() {
    std::vector<std::string> names;
    Texture::forEachLiving([&](const Texture& texture) { names.push_back(texture.getName()); });
    return names;
}

TEST(LoadingTextures, AStageKeepsNoneOfItsLoadingScreensPictures) {
    tools::Driver game;
    game.stage(1, 5);
    game.step(2);
    EXPECT_THAT(livingTextures(), Not(Contains(StartsWith("Tip/"))));
    // A picture that the stage does need proves that the list was really filled.
    EXPECT_THAT(livingTextures(), Contains("UI/Nubbo_kit_ingame.png"));
}

}  // namespace
