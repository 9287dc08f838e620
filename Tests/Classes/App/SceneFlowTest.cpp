/*
 * Checks how the game moves between screens: which states the history keeps, which textures and
 * animations each screen loads, and how it ends or goes back when a file cannot be read. History
 * is first tested alone and then through the manager on a bare screen, where requests change it at
 * once and the loading screen shows a frame later. The damaged-package tests launch a game on a
 * linked copy of the package, so the copy must be complete before the driver starts.
 */
#include <filesystem>
#include <fstream>

#include "App/Loading/AnimCaheLoader.h"
#include "App/Loading/LoadingScene.h"
#include "Classes/BareScreen.h"
#include "Common/ProjectPaths.h"
#include "Common/TempDir.h"
#include "DataModule/ZoDataManager.h"
#include "Graphics/TextureCache.h"

namespace nubbo {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The expected lists hold the numeric values of the states. They begin with 1 although only two
// states have been entered by the first check.
TEST(SceneHistory, NeverLeadsBackToABossOrACutScene) {
    SceneHistory history;
    const auto enter = [&](SceneState state) {
        history.push(state);
        // Runs after the push, since a cut scene or boss is dropped only once another state lies
        // on top of it: 1, 2, 3, 15 becomes 1, 2, 3, 4 when the stage is entered.
        history.dropPassedScreen();
        return history.getStates();
    };
    enter(SCENE_MAIN);
    EXPECT_THAT(enter(SCENE_SELECT), ElementsAre(1, 2, 3));
    EXPECT_THAT(enter(SCENE_CUT_CHAPTER_OPENING), ElementsAre(1, 2, 3, 15));
    EXPECT_THAT(enter(SCENE_NORMAL_STAGE), ElementsAre(1, 2, 3, 4));
    history.pop();
    EXPECT_THAT(enter(SCENE_CUT_BEFORE_BOSS), ElementsAre(1, 2, 3, 16));
    EXPECT_THAT(enter(SCENE_BOSS1), ElementsAre(1, 2, 3, 5));
    EXPECT_THAT(enter(SCENE_CUT_AFTER_BOSS), ElementsAre(1, 2, 3, 17));
    history.pop();
    EXPECT_THAT(history.getStates(), ElementsAre(1, 2, 3));

    // A boss that sends the player to the shop leaves neither itself nor its cut scene behind.
    enter(SCENE_CUT_BEFORE_BOSS);
    enter(SCENE_BOSS2);
    history.replaceTop(SCENE_SHOP);
    history.dropPassedScreen();
    EXPECT_THAT(history.getStates(), ElementsAre(1, 2, 3, 11));
}

struct SceneFlow : BareScreenTest {
    static std::vector<SceneState> history() { return manager()->getHistory().getStates(); }
};

TEST_F(SceneFlow, TheShopTakesAStagesPlaceAndLeadsBackToTheSelection) {
    manager()->startScreen(SCENE_SELECT, false);
    // The repeated selection and both requests for SCENE_BOOT must leave no trace in the history.
    manager()->startScreen(SCENE_SELECT, false);
    manager()->startScreen(SCENE_BOOT, true);
    manager()->replaceScreen(SCENE_BOOT);
    EXPECT_THAT(history(), ElementsAre(1, 2, 3));

    manager()->startScreen(SCENE_SHOP, false);
    manager()->replaceScreen(SCENE_NOTICE);
    // With true the same state goes in a second time, so 12 stands twice; the repeated
    // SCENE_SELECT above, with false, did not.
    manager()->startScreen(SCENE_NOTICE, true);
    EXPECT_THAT(history(), ElementsAre(1, 2, 3, 12, 12));

    screen->_backScene();
    // Two back calls within one frame take off a single entry.
    screen->_backScene();
    EXPECT_THAT(history(), ElementsAre(1, 2, 3, 12));
    game.step();
    EXPECT_THAT(game.frames(), Contains("loading_short_front.png"));
}

TEST_F(SceneFlow, TheManagersOutliveTheLeavingHooksOfAGameThatEndsInsideACallback) {
    struct Witness : Node {
        // The ID set below must still be there, which shows that this is the manager the test used
        // and not one made anew.
        void onExit() override { sawManagers = ZoDataManager::exists() && !GameManager::get()->getUniqueID().empty(); }
        bool sawManagers = false;
    };
    // This reference keeps the node readable after its scene is gone.
    const auto witness = make<Witness>();
    screen->addChild(witness);
    manager()->setUniqueID("id");
    // The game is ended twice from inside a button's callback; the second call must do no harm.
    screen->addButton({"Ok.png"}, kDesignCentre, [] { manager()->finishGame(), manager()->finishGame(); });

    game.tapFrame("Ok.png");
    game.step();
    EXPECT_FALSE(game.isRunning());
    EXPECT_TRUE(witness->sawManagers);
    EXPECT_FALSE(ZoDataManager::exists());
}

/// The steps in short: a sheet by the end of its name, an owner by its number and options.
std::string describeSteps(SceneState state, int chapter = 0, int stage = 0) {
    std::string text;
    for (const LoadingStep& step : getLoadingSteps(state, chapter, stage)) {
        if (const auto* sheet = std::get_if<load::Sheet>(&step)) {
            // std::size counts the literal's terminator, so 10 characters are cut and the
            // underscore goes too: Nubbo_kit_minishop gives minishop. A stem shorter than 10 would
            // make substr throw.
            text += fs::path(sheet->plist).stem().string().substr(std::size("Nubbo_kit")) + " ";
        } else if (const auto* owner = std::get_if<load::Animations>(&step)) {
            text += std::to_string(static_cast<int>(owner->owner)) + (owner->options.endless ? "e" : "") +
                    (owner->options.fifthBoss ? "f" : "") + (owner->options.credits ? "c" : "") + " ";
        }
    }
    return text;
}

TEST(LoadingSteps, FollowTheChapterTheStageAndTheBoss) {
    // Chapter and stage count from zero here but from one in the sheet names: chapter 0, stage 2
    // loads terrain_chapter1 and tutorial_1_03. The boss screens take their chapter from the state
    // instead.
    EXPECT_EQ(describeSteps(SCENE_NORMAL_STAGE, 0, 2), "minishop terrain_chapter1 13 tutorial_1_03 0 1 2 3 ");
    EXPECT_EQ(describeSteps(SCENE_NORMAL_STAGE, 3, 0), "minishop terrain_chapter4 0 1 2 3 ");
    EXPECT_EQ(describeSteps(SCENE_BOSS4), "minishop terrain_chapter4 0 2 3 7 ");
    EXPECT_EQ(describeSteps(SCENE_BOSS5), "minishop terrain_chapter5 0f 1 2f 3 8 ");
    EXPECT_EQ(describeSteps(SCENE_BLITZ, 2, 0), "mission minishop terrain_chapter3 0e 1 2e 3 ");
    EXPECT_EQ(describeSteps(SCENE_CREDIT), "terrain_credit 0c ");
}

TEST_F(SceneFlow, AnOwnerBuildsOnceWhenAllItsTexturesAreThereEvenIfOneWasCached) {
    static int builds;
    // The counter is static so that the hooks can reach it without a capture, hence the reset. A
    // build without the tip texture adds 100, so a final 1 proves one build with the texture
    // present.
    builds = 0;
    const AnimOwnerHooks owner{
        [](std::vector<loaderTextureInfo>* list, AnimOptions) {
            list->emplace_back(kSystemSheet);
            list->emplace_back("Tip/Tip_ui.plist");
        },
        [](AnimOptions) { builds += TextureCache::get().find("Tip/Tip_ui.png") ? 1 : 100; },
    };
    std::vector<std::string> reports;
    make<AnimCaheLoader>()->loadAnimCache(owner, {}, [&](const std::string& missing) { reports.push_back(missing); });
    game.step(3);
    EXPECT_EQ(builds, 1);
    EXPECT_THAT(reports, ElementsAre(""));
}

/// The real package, with one file that is not what it should be.
struct DamagedPackage : Test {
    tools::Driver& launchWithDamaged(const std::string& file) {
        // Directories are made for real and files are linked, so that one entry can be replaced
        // without copying the package.
        for (const auto& entry : fs::recursive_directory_iterator(tools::packageDir())) {
            const fs::path link = package / entry.path().lexically_relative(tools::packageDir()).string();
            fs::create_directories(link.parent_path());
            if (!entry.is_directory()) fs::create_symlink(entry, link);
        }
        // The link has to go first: opening it for writing would follow it and overwrite the file
        // in the real package.
        fs::remove(package / file);
        std::ofstream(package / file) << "damaged";
        return game.emplace(
            tools::DriveOptions{.allowMissing = true, .packageDir = package.path(), .service = tools::kNoService});
    }

    // Declared before the driver and so destroyed after it: the directory outlasts the game that
    // reads from it.
    tools::TempDir package;
    std::optional<tools::Driver> game;
};

TEST_F(DamagedPackage, AScreenWhoseSheetCannotBeReadSaysWhichAndGoesBack) {
    BareScreen::showIn(launchWithDamaged("UI/Nubbo_kit_stage.png"));
    GameManager::get()->startScreen(SCENE_SELECT, false);
    game->untilText(systemMessage("MessageScreenFailed", "UI/Nubbo_kit_stage.png"));
    game->tapFrame("Ok.png");
    EXPECT_EQ(game->scene(), SCENE_MAIN);
    EXPECT_EQ(platform().fatalError, "");
}

TEST_F(DamagedPackage, WithoutATitleTheGameEndsWithAnError) {
    // The title itself cannot load, so there is no earlier screen to return to, unlike in the test
    // above.
    launchWithDamaged("UI/Nubbo_kit_main.plist").wait(10);
    EXPECT_FALSE(game->isRunning());
    EXPECT_THAT(platform().fatalError, HasSubstr("UI/Nubbo_kit_main.plist"));
}

TEST_F(DamagedPackage, WithoutTheSystemSheetTheGameEndsAtOnce) {
    launchWithDamaged("UI/Nubbo_kit_system.png").wait(0.5);
    EXPECT_FALSE(game->isRunning());
    EXPECT_THAT(platform().fatalError, HasSubstr("UI/Nubbo_kit_system"));
}

}  // namespace
}  // namespace nubbo
