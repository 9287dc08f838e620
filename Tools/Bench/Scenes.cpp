#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "Architect/Widgets/ScaledSprite.h"
#include "Bench/Bench.h"
#include "Common/Stopwatch.h"
#include "Core/Clock.h"
#include "Core/Format.h"
#include "Drive/Driver.h"
#include "Graphics/Texture.h"
#include "Pilot/Bosses/BossPlayer.h"
#include "Pilot/Campaign.h"
#include "Pilot/Routes/Replay.h"
#include "Play/Hero/Nubbo.h"
#include "Play/Screens/PlayScene.h"
#include "Scene/Director.h"

namespace tools::bench {

using namespace nubbo;

namespace {

using Script = std::function<void(Driver&)>;

struct Subject {
    std::string name;
    Script enter;
    Script play;
    /// Where a player stands before entering, outside the time measured.
    Script before = [](Driver&) {};
};

/// A player enters a stage from the stage selection, whose screen is already in. Without it the driver would first
/// build, and at once drop, a loading screen for the selection, which no player waits for.
void standOnSelection(Driver& game) {
    game.screen(SCENE_SELECT);
}

/// The driver does not wait between frames as a player's screen does. A screen shows a frame at its refresh, so each
/// frame lasts as many whole refreshes as cover what it took, waiting for the loads included, and at least one. Work
/// that fits in a frame is not counted a second time on top of the frame's length.
double measureWaitMs(Driver& game, const Script& script) {
    double waited = 0;
    double frameEnded = 0;
    const Stopwatch stopwatch;
    game.watchFrames([&](double) {
        const double now = stopwatch.getSeconds();
        waited += std::max(1.0, std::ceil((now - frameEnded) / kFrameSeconds)) * kFrameSeconds;
        frameEnded = now;
    });
    script(game);
    game.watchFrames({});
    return (waited + stopwatch.getSeconds() - frameEnded) * 1000;
}

SceneFigures measureSteps(const Subject& subject) {
    SceneFigures figures{subject.name};
    std::vector<double> steps;
    Driver game;
    subject.enter(game);
    game.watchFrames([&](double logicSeconds) {
        const Stopwatch drawing;
        Director::get().draw();
        steps.push_back((logicSeconds + drawing.getSeconds()) * 1e6);
        figures.drawCallsMax = std::max(figures.drawCallsMax, Director::get().getRenderer().getDrawCalls());
    });
    subject.play(game);
    game.watchFrames({});
    figures.stepMedianUs = percentile(steps, 0.5);
    figures.stepP99Us = percentile(steps, 0.99);
    return figures;
}

double toMiB(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

std::vector<HeldTexture> listHeldTextures() {
    std::vector<HeldTexture> held;
    Texture::forEachLiving([&](const Texture& texture) {
        held.push_back({texture.getName(), static_cast<int>(texture.getSize().width),
                        static_cast<int>(texture.getSize().height), texture.getFormat() == PixelFormat::RGBA4444,
                        toMiB(texture.getBytes())});
    });
    std::ranges::stable_sort(held, std::ranges::greater(), &HeldTexture::mebibytes);
    return held;
}

/// These need real textures, and so a run with a picture.
void measureLoading(const Subject& subject, SceneFigures& figures) {
    Driver game({.picture = true});
    game.prepare();
    subject.before(game);
    figures.loadMs = measureWaitMs(game, subject.enter);
    game.watchFrames([&](double) {
        const double held = toMiB(Texture::getTotalBytes());
        if (held <= figures.textureMiB) return;
        figures.textureMiB = held;
        figures.textures = listHeldTextures();
    });
    subject.play(game);
    game.watchFrames({});
}

void enterEndless(Driver& game) {
    game.screen(SCENE_BLITZ);
}

/// No player lasts for half an hour, so here the hero cannot be hurt and is lifted over whatever stops it.
void runEndless(Driver& game, int seconds) {
    auto& scene = static_cast<PlayScene&>(*Director::get().getRunningScene());
    if (scene.getPlayState() == PLAY_STATE_READY) {
        game.untilFrame("Play_challenge.png");
        game.tapFrame("Play_challenge.png");
        game.until("the start", [&] { return scene.getPlayState() == PLAY_STATE_PLAYING; });
    }
    Nubbo& hero = *scene.getNubbo();
    for (const int item : {ITEM_INVISIBLE, ITEM_CLOUD, ITEM_MAGNET}) hero.setCashItemState(item, true);
    for (int second = 0; second < seconds; ++second) {
        if (hero.getRunningState() == RUNNING_BLOCKED) hero.correctionLayersX(-kTileSize);
        game.tap(240, 320);
        game.step(20);
        game.tap(720, 320);
        game.step(36);
        // The recorders would otherwise be what grows.
        game.sounds();
        game.java().forgetCalls();
    }
    if (scene.getPlayState() != PLAY_STATE_PLAYING) throw DriveError("the endless run came to an end");
}

Subject stageSubject(StageNumber number) {
    return {format("stage %d-%02d", number.chapter, number.stage),
            [number](Driver& game) { game.stage(number.chapter, number.stage); },
            [number](Driver& game) { replay(game, loadRoutes(routeFile(number.chapter, number.stage)).best); },
            standOnSelection};
}

Subject findBusiestStage() {
    Subject busiest;
    double slowest = 0;
    for (const StageNumber number : listStages()) {
        if (number.stage == Driver::kBoss || number.stage == Driver::kHardBoss) continue;
        const Subject stage = stageSubject(number);
        if (const double step = measureSteps(stage).stepMedianUs; step > slowest) {
            slowest = step;
            busiest = stage;
        }
    }
    return busiest;
}

double heapKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

std::vector<SceneFigures> measureScenes() {
    const Script watch = [](Driver& game) { game.wait(20); };
    std::vector<Subject> subjects{
        {"title", [](Driver& game) { game.screen(SCENE_MAIN); }, watch},
        {"shop", [](Driver& game) { game.screen(SCENE_SHOP); }, watch},
        findBusiestStage(),
        {"endless", enterEndless, [](Driver& game) { runEndless(game, 120); }},
    };
    for (int chapter = 1; chapter <= bake::maps::kChapters; ++chapter) {
        subjects.push_back({format("boss %d", chapter), [chapter](Driver& game) { game.stage(chapter, Driver::kBoss); },
                            [chapter](Driver& game) { playFight(game, *makeBossPlayer(chapter)); }, standOnSelection});
    }

    std::vector<SceneFigures> all;
    for (const Subject& subject : subjects) measureLoading(subject, all.emplace_back(measureSteps(subject)));
    return all;
}

double measureTitleMs() {
    const Stopwatch launching;
    Driver game({.picture = true});
    const double launchMs = launching.getSeconds() * 1000;
    return launchMs + measureWaitMs(game, [](Driver& launched) { launched.until(SCENE_MAIN); });
}

double measureEndlessGrowthKiB() {
    Driver game;
    enterEndless(game);
    runEndless(game, 60);
    const double before = heapKiB();
    runEndless(game, 30 * 60);
    return heapKiB() - before;
}

}  // namespace tools::bench
