// The driven game's ways to a screen.
#include "App/GameManager.h"
#include "App/Loading/LoadingScene.h"
#include "Core/Format.h"
#include "Core/Report.h"
#include "Drive/Driver.h"
#include "Network/ZoNetworkManager.h"
#include "Play/PlayManager/PlayManager.h"
#include "Scene/Director.h"

namespace tools {
namespace {

using namespace nubbo;

using Request = void (ZoNetworkManager::*)(Ref<Object>, ProgressSelector, bool);

// Sends one request and runs the game until the client is idle. The callback may report many
// codes; the last one decides. The code is held by a shared pointer, so a callback that outlives
// this call, say after until has thrown, still writes to live memory.
bool succeeds(Driver& game, Request request, bool online) {
    const auto last = std::make_shared<NetworkProgressCode>();
    ZoNetworkManager* client = ZoNetworkManager::get();
    const auto remember = [last](NetworkProgressCode code) { *last = code; };
    (client->*request)(make<Object>(), remember, online);
    // isRunning comes first, so that the client is not asked once the game has ended.
    game.until("the web service", [&] { return game.isRunning() && client->isIdle(); });
    return *last == NET_PROGRESS_DONE;
}

// Scripts count chapters from 1 and the list from 0, so chapter 1 is entry 0. Gives null when the
// chapter or the stage is not there; the result points into PlayManager's own list.
const stageObject* findStage(int chapter, int number) {
    const chapterObject* listed = PlayManager::get()->getChapterObject(chapter - 1);
    if (!listed) return nullptr;
    const bake::maps::MapName name{bake::maps::MapKind::Stage, chapter, number};
    // Has a meaning for boss stages alone. An ordinary number such as 5 gets the hard boss's tag
    // too, but the loop then compares files and never looks at it.
    const stageTag bossTag = number == Driver::kBoss ? STAGE_TAG_BOSS : STAGE_TAG_HARD_BOSS;
    for (const stageObject& stage : listed->stages) {
        if (name.isBossStage() ? stage.tag == bossTag : stage.file == name.bakedFile()) return &stage;
    }
    return nullptr;
}

}  // namespace

SceneState Driver::scene() const {
    requireRunning();
    return GameManager::get()->getCurrentSceneState();
}

// The condition also acts: it taps a loading screen that waits for a tap, since the wait would not
// end otherwise. That tap runs frames in which the game may stop, so isRunning is asked again
// before scene(), which would throw.
void Driver::until(SceneState screen, double seconds) {
    const auto shows = [&] {
        if (isRunning()) tapLoadingPrompt();
        return isRunning() && scene() == screen && (screen == SCENE_BOOT || GameManager::get()->isScreenShowing());
    };
    until(std::string(sceneStateName(screen)), shows, seconds);
}

// The background is ruled out first because tap throws there. With no running scene the cast gives
// null and nothing happens.
void Driver::tapLoadingPrompt() {
    const auto* loading = dynamic_cast<const LoadingScene*>(Director::get().getRunningScene());
    if (!inBackground_ && loading && loading->isWaitingForTap()) tap(kDesignCentre.x, kDesignCentre.y);
}

// Waits out the boot and puts an empty scene in place of the running one, on every call. The
// requests after that are made just once, until the first-run flag is set.
void Driver::prepare() {
    until("the end of the boot", [this] { return isRunning() && scene() != SCENE_BOOT; });
    Director::get().replaceScene(make<Scene>());
    frame();
    if (GameManager::get()->getFirstRunDone()) return;
    runFirstRunRequests();
    // Set whichever way the requests went, provided that reporting a failure did not throw, so
    // later calls do not repeat them.
    GameManager::get()->setFirstRunDone(true);
    checkContent();
}

/// As a player who goes on without the network wherever the title lets them.
void Driver::runFirstRunRequests() {
    if (GameManager::get()->getUniqueID().empty()) {
        if (!succeeds(*this, &ZoNetworkManager::requestUniqueID, true)) {
            reportMissing("first-run step", "the id, stored, and the built-in skins");
        }
    }
    // The result is dropped on purpose: a missing notice list stops nothing.
    succeeds(*this, &ZoNetworkManager::requestNoticeList, true);
    // The second try, with the last argument false, is made only if the first fails, and a report
    // follows only if both do.
    if (!succeeds(*this, &ZoNetworkManager::requestBatch, true) &&
        !succeeds(*this, &ZoNetworkManager::requestBatch, false)) {
        reportMissing("first-run step", "the content packs");
    }
}

// Asks for the screen and runs one frame, without waiting for it to show; screen() adds the wait.
void Driver::load(SceneState state) {
    requireForeground();
    if (state == SCENE_BOOT) throw DriveError("only a launch leads to SCENE_BOOT");
    if (!GameManager::get()->getFirstRunDone()) prepare();

    // The history is kept as a player's would be, so that going back leads where it should.
    GameManager* manager = GameManager::get();
    // A stage or cut scene is replaced, so it does not stay in the history. From any other screen,
    // a stage is started on top of SCENE_SELECT, which is where going back should lead.
    if (scene() == state || isPlayedStage(scene()) || isCutScene(scene())) {
        manager->replaceScreen(state);
    } else {
        if (isPlayedStage(state) || isCutScene(state)) manager->startScreen(SCENE_SELECT, false);
        manager->startScreen(state, true);
    }
    frame();
}

void Driver::screen(SceneState state) {
    load(state);
    until(state);
}

// Makes the stage current in PlayManager and returns the scene that plays it, but does not load
// it. The ids set are the indexes found in the list, not the numbers that the script gave.
SceneState Driver::selectStage(int chapter, int stage) {
    // The stage that is being played must be gone before another becomes the current one.
    prepare();
    PlayManager* stages = PlayManager::get();
    const stageObject* found = findStage(chapter, stage);
    if (!found) throw DriveError(format("there is no stage %d-%d", chapter, stage));
    stages->setCurrentChapterID(found->chapterIndex);
    stages->setCurrentStageID(found->stageIndex);
    return found->isBoss() ? bossStageOf(found->chapterIndex) : SCENE_NORMAL_STAGE;
}

void Driver::stage(int chapter, int stage) {
    screen(selectStage(chapter, stage));
}

}  // namespace tools
