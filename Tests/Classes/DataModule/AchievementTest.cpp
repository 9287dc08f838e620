/*
 * Checks how achievements are awarded, saved and announced, and that the list of them is complete.
 * Awards go through the game's own call; relaunch() then shows what was really saved, while the
 * banner tests step the director by hand and read the names off the running scene. The last test
 * compares the defined achievements with the ids in the header's source text, in both languages.
 */
#include <regex>
#include <set>

#include "App/GameManager.h"
#include "Architect/Widgets.h"
#include "Classes/DataModule/DataTest.h"
#include "Common/ProjectPaths.h"
#include "Files/Files.h"
#include "Scene/Director.h"
#include "Scene/FadeTransition.h"

namespace nubbo {
namespace {

class Achievement : public DataTest {
protected:
    static void wait(float seconds) {
        // Part of a frame counts as a whole one: 0.2 seconds are 12 steps, 2.45 are 147.
        for (int frame = 0; frame < seconds * 60; ++frame) Director::get().step();
    }

    static void changeScene() {
        Director::get().replaceScene(make<Scene>());
        Director::get().step();
    }

    /// The ids of the achievements whose names are on the running scene.
    static std::vector<int> banners() {
        std::vector<int> ids;
        // Looks exactly two levels down, at the parts of the scene's children, and turns each
        // label's text back into an id by its name. The names therefore depend on the language
        // that was loaded.
        for (const Ref<Node>& banner : Director::get().getRunningScene()->getChildren())
            for (const Ref<Node>& part : banner->getChildren())
                if (const auto* label = dynamic_cast<Label*>(part.get()))
                    ids.push_back(
                        std::ranges::find(achievements().getAchieveList(), label->getText(), &ZoAchieve::name)->id);
        return ids;
    }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Achievement, AnAwardIsSavedAtOnceAndIsNewOnce) {
    awardAchievement(ACHIEVE_FIRST_REPAIR);
    awardAchievement(12345);
    // Nothing has called save() yet, so what is found after this was written by the award itself.
    // The unknown id must leave no trace.
    relaunch();
    EXPECT_FALSE(achievements().isOwnAchievement(12345));
    EXPECT_TRUE(achievements().isNewAchievement(ACHIEVE_FIRST_REPAIR));
    awardAchievement(ACHIEVE_FIRST_REPAIR);
    achievements().save();
    relaunch();
    EXPECT_TRUE(achievements().isOwnAchievement(ACHIEVE_FIRST_REPAIR));
    EXPECT_FALSE(achievements().isNewAchievement(ACHIEVE_FIRST_REPAIR));
}

TEST_F(Achievement, BannersTakeTurnsAndLeaveNothingBehind) {
    changeScene();
    // Not in the order of their ids' steps, so the banners are seen to follow the order of the
    // awards.
    const AchievementId awards[] = {ACHIEVE_STARS_30, ACHIEVE_STARS_5, ACHIEVE_PLAY_30};
    for (const int id : awards) awardAchievement(id);
    wait(0.2f);
    for (const int id : awards) {
        EXPECT_THAT(banners(), ElementsAre(id));
        // The looks fall at 0.2, 2.65 and 5.1 seconds, one within each banner's turn; by 7.55 the
        // last has gone.
        wait(2.45f);
    }
    EXPECT_THAT(Director::get().getRunningScene()->getChildren(), IsEmpty());
    // With the queue empty, a new award shows at once, without a step in between.
    awardAchievement(ACHIEVE_PLAY_100);
    EXPECT_THAT(banners(), ElementsAre(ACHIEVE_PLAY_100));
}

TEST_F(Achievement, TheQueueGoesOnInTheNextScene) {
    changeScene();
    awardAchievement(ACHIEVE_STARS_5);
    awardAchievement(ACHIEVE_STARS_30);
    wait(0.3f);
    changeScene();
    wait(2);
    EXPECT_THAT(banners(), ElementsAre(ACHIEVE_STARS_5)) << "too briefly seen, so shown again";

    // The first banner has now had 2 seconds in one scene, which counts as seen, so the next in
    // the queue follows. The wait of 1.3 outlasts the fade of 1.
    Director::get().replaceScene(make<FadeTransition>(1.0f, make<Scene>()));
    wait(1.3f);
    EXPECT_THAT(banners(), ElementsAre(ACHIEVE_STARS_30));
    wait(2.5f);
    EXPECT_THAT(banners(), IsEmpty());
}

TEST_F(Achievement, EveryIdHasAMedalAndTextsThatFitInBothLanguages) {
    constexpr int kSkinAchievements = 15;
    std::set<int> expected;
    const std::string header = read(tools::projectDir() + "/Classes/DataModule/Achievements/AchievementId.h");
    // Finds only ids written as "= ", five digits and a comma, so a new one in that form is
    // expected here without a change to the test.
    const std::regex id(R"(= (\d{5}),)");
    for (std::sregex_iterator at(header.begin(), header.end(), id), end; at != end; ++at)
        expected.insert(std::stoi((*at)[1]));
    // The skins' ids follow one another from the first. The set keeps that one single if the
    // header gave it too.
    for (int skin = 0; skin < kSkinAchievements; ++skin) expected.insert(ACHIEVE_SKIN_FIRST + skin);

    const auto fits = [](const std::string& text, float size, Size box) {
        // The label shrinks its font until the text fits the box, so an unchanged size means that
        // it fitted.
        return make<TtfLabel>(text, kDialogFont, size, box)->getFittedFontSize() == size;
    };
    for (const Language language : {Language::English, Language::Korean}) {
        platform().language = language;
        // The texts are loaded at launch, so the language has to be set before.
        relaunch();
        std::vector<int> defined;
        for (const ZoAchieve& achievement : achievements().getAchieveList()) {
            defined.push_back(achievement.id);
            EXPECT_TRUE(fileExists("Achievement/" + achievement.iconFile)) << achievement.iconFile;
            EXPECT_TRUE(fits(achievement.name, 28, {256, 70})) << achievement.name;
            EXPECT_TRUE(fits(achievement.descr, 24, {602, 28})) << achievement.descr;
        }
        // The ids are gathered in a vector, so one that is defined twice fails here as well as one
        // missing or unknown.
        EXPECT_THAT(defined, testing::UnorderedElementsAreArray(expected));
    }
}

}  // namespace
}  // namespace nubbo
