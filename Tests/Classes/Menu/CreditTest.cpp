#include "Classes/Menu/MenuTest.h"
#include "Menu/Credit/CreditScene.h"
#include "Play/Hero/Nubbo.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

using namespace testing;

class CreditTest : public MenuTest {
protected:
    static CreditScene& scene() { return dynamic_cast<CreditScene&>(*Director::get().getRunningScene()); }
};

TEST_F(CreditTest, TheHeroRunsUnharmedForTheWholeRollHoweverThePlayerTaps) {
    for (const Size window : {Size{960, 640}, Size{800, 480}, Size{2400, 1080}}) {
        launchOnSelection({.size = window});
        game->screen(SCENE_CREDIT);
        EXPECT_THAT(game->texts(),
                    ElementsAre(AllOf(HasSubstr("FreeType"), HasSubstr("Nanum"), HasSubstr("TimGM6mb"))));

        for (int halfSecond = 0; halfSecond < 65; ++halfSecond) {
            game->tap(halfSecond % 3 ? 200 : 700, 300);
            game->step(28);
            ASSERT_EQ(scene().getPlayState(), PLAY_STATE_PLAYING);
            ASSERT_EQ(scene().getNubbo()->getNubboPlayingState(), NUBBO_STATE_PLAYING);
        }
        EXPECT_FALSE(scene().isEnding());
        game->wait(1.7);
        EXPECT_EQ(game->scene(), SCENE_SELECT);
        game->until(SCENE_SELECT);
    }
}

TEST_F(CreditTest, BackClosesAnAlertFirstAndThenLeavesOnce) {
    launchOnSelection();
    game->screen(SCENE_CREDIT);
    GameManager::get()->showOkCancelAlert("Sure?", kNoAlertTag, nullptr);
    game->wait(0.5);
    game->back();
    game->wait(0.5);
    EXPECT_FALSE(scene().isEnding());

    game->tapFrame("Back.png");
    game->wait(0.5);
    game->back();
    game->tapFrame("Back.png");
    EXPECT_EQ(game->scene(), SCENE_CREDIT);
    game->wait(3);
    EXPECT_EQ(game->scene(), SCENE_SELECT);
    EXPECT_THAT(game->java().calls(), Contains(Field(&tools::JavaCall::arguments, Contains("credit_exit"))).Times(1));
}

// The caches are emptied as soon as the game goes back, while the credits are still on show. A jump whose first pose
// ends in that frame must not go on to look up the next pose; when that frame comes depends on the length of the pose,
// so the jump begins at each frame of the fade's end in turn.
TEST_F(CreditTest, AJumpBegunAsTheFadeEndsLooksUpNothingOnceTheGameHasGoneBack) {
    constexpr int kFadeFrames = 60;
    launchOnSelection();
    for (int early = 2; early < 20; ++early) {
        SCOPED_TRACE(early);
        game->screen(SCENE_CREDIT);
        const engine::Ref<CreditScene> credits(&scene());
        game->wait(1);
        game->back();
        game->step(kFadeFrames - early);
        ASSERT_EQ(credits->getNubbo()->getJumpingState(), JUMPING_GROUND);
        game->tap(200, 300);
        ASSERT_NE(credits->getNubbo()->getJumpingState(), JUMPING_GROUND);
        EXPECT_NO_THROW(game->until(SCENE_SELECT));
    }
}

TEST_F(CreditTest, TheMailToSupportCarriesTheInstallsId) {
    launchOnSelection();
    game->screen(SCENE_CREDIT);
    game->tapFrame("Mail.png");

    const GameManager* manager = GameManager::get();
    ASSERT_THAT(manager->getUniqueID(), Not(IsEmpty()));
    EXPECT_THAT(game->java().callsTo("sendEmail"),
                ElementsAre(ElementsAre(manager->getMailAddress(), systemMessage("MailTitle"),
                                        EndsWith(manager->getUniqueID()))));
}

TEST_F(CreditTest, AnEmptyTextIsReportedAndTheGameGoesBack) {
    replaceInPackage("Credit/Quib_credit.zoz", "");
    launchOnSelection({.allowMissing = true});
    game->load(SCENE_CREDIT);
    game->until(SCENE_SELECT);
    EXPECT_THAT(game->missing(), Contains(HasSubstr("Quib_credit")));
}

}  // namespace
}  // namespace nubbo
