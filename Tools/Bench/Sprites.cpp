/*
 * Times the same sprites drawn in two ways and gives the median of each. One way steps and draws a
 * scene whose sprites all move; the other hands a list of quads, built beforehand, to a single
 * draw call, which shows the cost without the scene's work. The lookup of the sheet depends on a
 * driver with a picture and on a screen that has already been built.
 */
#include <GLES/gl.h>

#include <random>

#include "Bench/Bench.h"
#include "Common/Stopwatch.h"
#include "Core/Platform.h"
#include "Drive/Driver.h"
#include "Graphics/GraphicsDevice.h"
#include "Graphics/SpriteFrameCache.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"

namespace tools::bench {

using namespace engine;

namespace {

constexpr int kSprites = 10000;
// Both the side of the square cut from the sheet and that of the quad drawn, so that one texel
// covers one unit.
constexpr float kSide = 8;
constexpr int kRounds = 120;
/// Any frame of the system sheet, whose texture the sprites share.
constexpr char kSheetFrame[] = "Ok.png";

/// Sprites that drift to and fro.
class Swarm : public Scene {
public:
    Swarm(const Ref<Texture>& sheet, const Rect& area) {
        // Left at its default seed, so the sprites land in the same places on each run.
        std::mt19937 dice;
        std::uniform_real_distribution<float> share(0.05f, 0.95f);
        const auto frame = make<SpriteFrame>();
        frame->texture = sheet;
        frame->rect = area;
        frame->size = area.size();
        for (int i = 0; i < kSprites; ++i) {
            Sprite* sprite = addChild(make<Sprite>());
            sprite->setFrame(frame.get());
            sprite->setPosition({share(dice) * getContentSize().width, share(dice) * getContentSize().height});
        }
        scheduleUpdate();
    }

    void update(float) override {
        // Flips before moving, so the sprites go by (-1, -1), then by (1, 1), and stay within a
        // step of where they began.
        drift_ = -drift_;
        for (const Ref<Node>& sprite : getChildren()) sprite->moveBy(drift_);
    }

private:
    Vec2 drift_{1, 1};
};

std::vector<Quad> quadsOf(const Swarm& swarm, const Texture& sheet, const Rect& area) {
    const Vec2 texel = sheet.getTexelSize();
    // `right` and `up` are 0 or 1. Around a centre of (100, 100), the corner (1, 0) lies at (104,
    // 96). The texture's rows count downwards, hence 1 - up.
    const auto corner = [&](Vec2 centre, float right, float up) {
        return Vertex{centre + Vec2{right - 0.5f, up - 0.5f} * kSide,
                      {(area.x + right * kSide) * texel.x, (area.y + (1 - up) * kSide) * texel.y},
                      {}};
    };
    std::vector<Quad> quads;
    for (const Ref<Node>& sprite : swarm.getChildren()) {
        const Vec2 at = sprite->getPosition();
        quads.push_back({{corner(at, 0, 0), corner(at, 1, 0), corner(at, 0, 1), corner(at, 1, 1)}});
    }
    return quads;
}

template <class Frame>
double measureMs(Frame frame) {
    const Stopwatch stopwatch;
    frame();
    // GL may merely queue the drawing. Waiting for it here puts the rasterising into this time and
    // keeps it out of the next measurement.
    glFinish();
    return stopwatch.getSeconds() * 1000;
}

}  // namespace

SpriteFigures measureSprites() {
    Driver game({.picture = true});
    // The system sheet is loaded once a screen has been built; right after launch the caches may be empty.
    game.screen(nubbo::SCENE_SELECT);
    const SpriteFrame* found = SpriteFrameCache::get().find(kSheetFrame);
    if (!found) throw DriveError(std::string("the system sheet has no ") + kSheetFrame);
    const SpriteFrame& button = *found;
    const Ref<Texture> sheet = button.texture;
    // A small square from the middle of the button, in place of the whole picture.
    const Rect area = Rect::around(button.rect.centre(), {kSide, kSide});

    Director& director = Director::get();
    const auto swarm = make<Swarm>(sheet, area);
    director.replaceScene(swarm);
    director.step();
    // Taken once, so the quads stay put while the swarm drifts on, and building them is not part
    // of any time.
    const std::vector<Quad> quads = quadsOf(*swarm, *sheet, area);

    std::vector<double> engine;
    std::vector<double> floor;
    // The two ways take turns, so that a machine that slows down or speeds up affects both alike.
    for (int round = 0; round < kRounds; ++round) {
        engine.push_back(measureMs([&] {
            director.step();
            director.draw();
        }));
        floor.push_back(measureMs([&] {
            platform().graphics->beginFrame(director.getWindowSize());
            platform().graphics->drawQuads(quads, sheet->getId(), Blend::Normal);
        }));
    }
    // The median keeps a few slow rounds from counting: of 120 sorted times, percentile picks
    // index 59.
    return {percentile(engine, 0.5), percentile(floor, 0.5)};
}

}  // namespace tools::bench
