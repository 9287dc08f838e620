/*
 * Plays the story's cut scenes by tapping through them, and checks their lines and pictures, the
 * screen each one leads to and the history it leaves behind. Most tests start on the selection
 * screen, enter a part through the game manager and follow it until another screen takes over.
 * Some put a short or broken script into the package first, which must happen before the launch.
 * Two tests parse scripts directly, to measure the lines and to see how gaps and the chef's own
 * lines are treated.
 */
#include "Classes/Menu/MenuTest.h"
#include "Files/Files.h"
#include "Graphics/SpriteFrameCache.h"
#include "Menu/CutScene/CutPage.h"
#include "Menu/CutScene/CutScene.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

using namespace testing;

constexpr char kScriptFile[] = "CutScene/Script_en.json";
constexpr char kSkip[] = "profile_skip.png";
// With this skin the parser prefers a line's "contents_x"; with the plain one it takes "contents".
constexpr int kChefSkin = 218;
constexpr int kPlainSkin = 200;
constexpr SceneState kParts[] = {SCENE_CUT_CHAPTER_OPENING, SCENE_CUT_BEFORE_BOSS, SCENE_CUT_AFTER_BOSS};

class CutSceneTest : public MenuTest {
protected:
    /// Chapters count from 1.
    void enter(int chapter, SceneState part, int stage = 1) {
        // The stage is selected first, since the part alone does not say which chapter's scene to
        // play. The call returns once the cut scene is the current screen, so scene() can be used
        // from then on.
        game->selectStage(chapter, stage);
        GameManager::get()->startScreen(part, true);
        game->until(part);
    }

    void tapPage(int times = 1) {
        for (int i = 0; i < times; ++i) game->tap(480, 400);
    }
    void turnPage() {
        tapPage();
        // A page needs this long to give way to the next; taps made sooner are ignored.
        game->wait(1.6);
    }

    // The cast throws when another kind of scene is running, so this is for use between enter()
    // and the end of the cut scene.
    static const CutScene& scene() { return dynamic_cast<CutScene&>(*Director::get().getRunningScene()); }
    static int countLines(int index) { return static_cast<int>(scene().getSceneData(index)->scripts.size()); }
    static std::vector<SceneState> history() { return GameManager::get()->getHistory().getStates(); }

    static SceneState screenAfter(int chapter, SceneState part) {
        if (part == SCENE_CUT_AFTER_BOSS) return SCENE_SELECT;
        // Chapters count from 1 here but from 0 in bossStageOf(), so chapter 5 asks for
        // bossStageOf(4), which is SCENE_BOSS5.
        return part == SCENE_CUT_BEFORE_BOSS ? bossStageOf(chapter - 1) : SCENE_NORMAL_STAGE;
    }
    void untilLeft() {
        // Waits for whatever screen comes next instead of a named one, so that the test can then
        // compare it with the expected one.
        game->until("the next screen", [&] { return !isCutScene(game->scene()); });
    }
};

class StoryTest : public CutSceneTest, public WithParamInterface<Language> {};

TEST_P(StoryTest, EveryCutScenePlaysToItsEndAndLeadsOn) {
    const bool korean = GetParam() == Language::Korean;
    // One language runs on the half-size art.
    launchOnSelection({.size = korean ? Size{800, 480} : Size{960, 640}, .language = GetParam()});

    for (int chapter = 1; chapter <= 5; ++chapter) {
        for (const SceneState part : kParts) {
            enter(chapter, part);
            const int first = getCutSceneIndex(part, chapter - 1);
            // The ending runs through all pages from kFirstEndingScene to the last one in a single
            // visit; any other part plays just one page.
            const int last = first == kFirstEndingScene ? scene().getSceneCount() - 1 : first;
            for (int index = first; index <= last; ++index) {
                if (index > first) game->wait(1.6);
                // Each page shows one picture of its own, except the ending's last page, which
                // shows none of that name.
                EXPECT_EQ(countStartingWith(getCutPage(index, scene().getSceneCount()).name),
                          index > first && index == last ? 0 : 1);
                for (const CutSceneScript& line : scene().getSceneData(index)->scripts) {
                    // The text may begin with the speaker's name, as in "Who\none", so only its
                    // end is compared with the line.
                    ASSERT_THAT(game->texts(), ElementsAre(EndsWith(line.contents)));
                    EXPECT_TRUE(line.type == Speaker::Narrator || shows(line.profileID)) << line.contents;
                    tapPage();
                }
            }
            untilLeft();
            ASSERT_EQ(game->scene(), screenAfter(chapter, part)) << "scene " << first;
            // The part after the boss has already led to the selection. The other two lead to a
            // stage, which must be left before the next round.
            if (part != SCENE_CUT_AFTER_BOSS) GameManager::get()->backScreen();
            game->until(SCENE_SELECT);
        }
    }
}

TEST_P(StoryTest, NoLineRunsIntoTheArrow) {
    launch({.language = GetParam()});
    game->prepare();
    const std::string script = readTextFile(GameManager::get()->getTextFileName("CutScene/Script.json")).value();

    // Both skins are measured because the chef's own lines differ in length from the plain ones.
    for (const int skin : {kPlainSkin, kChefSkin}) {
        const std::vector<CutSceneData> scenes = parseCutScenes(script, skin).value();
        for (const CutSceneData& data : scenes) {
            for (const CutSceneScript& line : data.scripts) {
                const bool narrated = line.type == Speaker::Narrator;
                // A narrated line has the wider box, 806 against 660, and may take three rows
                // instead of two.
                const auto label = make<TtfLabel>(line.contents, kDialogFont, 30, Size{narrated ? 806.0f : 660.0f, 0});
                EXPECT_LE(label->getLineCount(), narrated ? 3 : 2) << line.contents;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StoryTest, Values(Language::English, Language::Korean));

TEST(CutSceneScriptTest, TheChefHasLinesOfHisOwnAndGapsCountAsEmpty) {
    constexpr char kScript[] = R"({"scene": [null, {"profileFile": [null, {"name": "a.plist"}], "script": [ // comment
        {"type": 2, "contents": "plain", "contents_x": "chef"}, {"contents": "both", "contents_x": null}, null]}]})";
    const auto says = [](const char* text) { return Field(&CutSceneScript::contents, text); };

    // A null scene stays as an empty one, so the scenes after it keep their index, and a null line
    // stays as an empty line. A null profile file is dropped.
    const std::vector<CutSceneData> scenes = parseCutScenes(kScript, kPlainSkin).value();
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_THAT(scenes[0].scripts, IsEmpty());
    EXPECT_THAT(scenes[1].profileFiles, ElementsAre("CutScene/a.plist"));
    EXPECT_THAT(scenes[1].scripts, ElementsAre(says("plain"), says("both"), says("")));
    // Only the first line has a text for the chef; the second one's is null, so he falls back to
    // "both".
    EXPECT_THAT(parseCutScenes(kScript, kChefSkin)->at(1).scripts, ElementsAre(says("chef"), says("both"), says("")));
}

TEST_F(CutSceneTest, TheLastLineHidesTheSkipButtonAndOneMoreTapEndsASecondLater) {
    replaceInPackage(kScriptFile,
                     R"({"scene": [{"script": [{"name": "Who", "contents": "one"}, {"contents": "two"}]}]})");
    launchOnSelection();
    enter(1, SCENE_CUT_CHAPTER_OPENING);
    EXPECT_TRUE(shows(kSkip));
    EXPECT_EQ(countStartingWith("profile_arrow"), 1);

    // Putting the finger down changes nothing; the line moves on when the finger is lifted.
    game->down(0, 480, 400);
    game->step();
    EXPECT_THAT(game->texts(), ElementsAre("Who\none"));
    game->up(0);
    game->step();
    EXPECT_THAT(game->texts(), ElementsAre("two"));
    EXPECT_FALSE(shows(kSkip));
    EXPECT_EQ(countStartingWith("profile_arrow"), 0);

    // The first of these taps starts the closing second and the other two must not shorten or
    // restart it: the scene is still there after 0.8 s and gone after 1.1 s.
    tapPage(3);
    game->wait(0.8);
    EXPECT_EQ(game->scene(), SCENE_CUT_CHAPTER_OPENING);
    game->wait(0.3);
    EXPECT_EQ(game->scene(), SCENE_NORMAL_STAGE);
}

TEST_F(CutSceneTest, SkippedCutScenesAndBossesLeaveNoTraceInTheHistory) {
    launchOnSelection();
    const std::vector<SceneState> atSelection = history();
    // The history expected is that of the selection with a single screen on top, so a cut scene or
    // boss left in between would show.
    const auto withTop = [&](SceneState top) {
        std::vector<SceneState> states = atSelection;
        states.push_back(top);
        return states;
    };

    enter(1, SCENE_CUT_CHAPTER_OPENING);
    game->tapFrame(kSkip);
    game->until(SCENE_NORMAL_STAGE);
    EXPECT_EQ(history(), withTop(SCENE_NORMAL_STAGE));
    GameManager::get()->backScreen();
    game->until(SCENE_SELECT);

    enter(5, SCENE_CUT_BEFORE_BOSS, tools::Driver::kBoss);
    game->tapFrame(kSkip);
    game->until(SCENE_BOSS5);
    EXPECT_EQ(history(), withTop(SCENE_BOSS5));

    // This starts from the boss stage, yet the cut scene must take the boss's place in the history
    // and not be put on top of it.
    enter(5, SCENE_CUT_AFTER_BOSS);
    EXPECT_EQ(history(), withTop(SCENE_CUT_AFTER_BOSS));
    game->tapFrame(kSkip);
    // The boss counts as cleared as soon as the skip is tapped, before the selection is back.
    EXPECT_TRUE(GameManager::get()->getSelectMemory().isBossClear);
    game->until(SCENE_SELECT);
    EXPECT_EQ(history(), atSelection);
}

TEST_F(CutSceneTest, SkippingDuringTheClosingWaitEndsItOnce) {
    // A scene of one line keeps its skip button to the end.
    replaceInPackage(kScriptFile, R"({"scene": [{"script": [{"contents": "only"}]}]})");
    launchOnSelection();
    enter(1, SCENE_CUT_CHAPTER_OPENING);
    // The stage takes the cut scene's place in the history, so the depth stays the same if the
    // scene ends once. The long wait below gives the closing wait time to run out after the skip.
    const size_t depth = history().size();

    tapPage();
    game->wait(0.8);
    game->tapFrame(kSkip);
    game->wait(3);
    EXPECT_EQ(game->scene(), SCENE_NORMAL_STAGE);
    EXPECT_EQ(history().size(), depth);
}

TEST_F(CutSceneTest, TheEndingHoldsOnePageAtATimeAndIgnoresTapsWhileItMoves) {
    launchOnSelection();
    const std::vector<SceneState> atSelection = history();
    enter(5, SCENE_CUT_AFTER_BOSS);
    const int lastPage = scene().getSceneCount() - 1;

    tapPage(countLines(kFirstEndingScene) - 1);
    // This finger goes down before the page starts to turn and is lifted during the fade, so its
    // release must not count either.
    game->down(1, 300, 400);
    tapPage();
    const std::vector<std::string> firstLine = game->texts();
    game->up(1);
    tapPage(3);
    EXPECT_EQ(game->texts(), firstLine) << "neither a new finger nor one that was down counts during the fade";
    // The pictures of a page still ahead must not be loaded while the first one is on show.
    EXPECT_FALSE(SpriteFrameCache::get().contains("cut050301_00.png"));
    game->wait(1.6);

    for (int page = kFirstEndingScene + 1; page <= lastPage; ++page) {
        // All taps but one bring up the page's last line; turnPage() makes the final tap and waits
        // out the change.
        tapPage(countLines(page) - 1);
        turnPage();
    }
    tapPage(3);
    EXPECT_THAT(game->texts(), IsEmpty());

    // Just before the last animation, which the caches no longer hold while the scene fades away.
    game->wait(4);
    EXPECT_EQ(countStartingWith("cut"), 0);
    game->tapFrame(kSkip);
    game->until(SCENE_SELECT);
    // Leaves time for a second ending, which would alter the history, to show itself.
    game->wait(4);
    EXPECT_EQ(history(), atSelection);
}

TEST_F(CutSceneTest, AnUnusableScriptIsReportedAndTheGameGoesOn) {
    // In turn: JSON cut short, an empty file, a list where an object belongs, and valid JSON whose
    // three scenes hold no lines.
    for (const char* script : {"{\"scene\": [", "", "[]", R"({"scene": [{}, {}, {}]})"}) {
        replaceInPackage(kScriptFile, script);
        launchOnSelection({.allowMissing = true});
        for (const SceneState part : kParts) {
            game->selectStage(1, 1);
            // Unlike enter(), this does not wait for the part itself, as a scene without a usable
            // script may be gone before it could be seen.
            GameManager::get()->startScreen(part, true);
            untilLeft();
            EXPECT_EQ(game->scene(), screenAfter(1, part)) << script;
            game->screen(SCENE_SELECT);
        }
        EXPECT_THAT(game->missing(), Contains(HasSubstr(kScriptFile))) << script;
    }
}

}  // namespace
}  // namespace nubbo
