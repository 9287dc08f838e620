/*
 * Drives the notice board and the achievement board through the running game, and judges them by
 * the frames and texts on show and by the calls that reach Java. Both fixtures put their data in
 * place before the board is entered: the notices go to a file just ahead of each visit, the
 * achievement list into the package ahead of the launch. What must outlast a visit, such as badges
 * and candy, is checked after a relaunch. The last two tests look at the titles, first on the
 * screens and then in the sprite sheets themselves.
 */
#include "Classes/Menu/MenuTest.h"
#include "Core/Format.h"
#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Files/PropertyList.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

using namespace testing;

class NoticeTest : public MenuTest {
protected:
    NoticeTest() {
        launch();
        game->prepare();
    }

    // The notices are spliced in as raw JSON, objects separated by commas, so a caller can also
    // pass text that breaks the whole file. Each call writes the list before it enters the screen
    // anew.
    void enterWith(const std::string& notices) {
        ASSERT_TRUE(ZoFileIO::stringToFile(kNoticeDir, kNoticeListFile, R"({"list": [)" + notices + "]}"));
        game->screen(SCENE_NOTICE);
    }
    // The picture's address travels in the "content" field. Nothing is escaped, so an argument
    // must not hold a quote or a backslash.
    static std::string notice(int id, const std::string& link = "",
                              const std::string& picture = "/notice/picture/welcome_en.png") {
        return format(R"({"id": %d, "title": "Notice %d", "link": "%s", "content": "%s"})", id, id, link.c_str(),
                      picture.c_str());
    }
    /// Whether a tap there opens a notice, which is closed again.
    bool opensAt(float y) {
        game->tap(300, y);
        game->wait(0.2);
        const bool opened = shows("X.png");
        // Back is pressed only when a notice did open; otherwise it would go to the board itself.
        // Either way the next call starts from the list.
        if (opened) game->back();
        return opened;
    }
};

TEST_F(NoticeTest, RowsShowWhatTheServiceSentAndForgiveWhatItDidNot) {
    // The first date must come out as 02.15 and "soon" as 00.00. The odd tag 7 and the title that
    // is a number must not cost the board its rows.
    enterWith(R"({"tag": 0, "date": "20240215"}, {"tag": 7, "date": "soon"}, {"tag": 2, "title": 5})");
    EXPECT_THAT(game->texts(), IsSupersetOf({"02.15", "00.00"}));
    EXPECT_THAT(game->frames(), IsSupersetOf({"Notice_update.png", "Notice_notice.png", "Notice_event.png"}));
    EXPECT_FALSE(shows("Scrollbar_achievement.png"));

    enterWith("{broken");
    EXPECT_FALSE(shows("Achievement_list.png"));
}

TEST_F(NoticeTest, AnOpenedNoticeIsNoLongerNewOnTheNextVisit) {
    // An id of any size is remembered as it is.
    const std::string notices = notice(70000) + "," + notice(2);
    enterWith(notices);
    EXPECT_TRUE(opensAt(452));
    // Opening a notice leaves its badge in place for this visit, so there are still 2. Only the
    // next visit, after the relaunch, counts 1.
    EXPECT_EQ(countStartingWith("Notice_badge_"), 2);

    game->relaunch();
    game->prepare();
    enterWith(notices);
    EXPECT_EQ(countStartingWith("Notice_badge_"), 1);
}

TEST_F(NoticeTest, RowsUnderTheCoversTakeNoTaps) {
    std::string notices = notice(0);
    for (int id = 1; id < 9; ++id) notices += "," + notice(id);
    enterWith(notices);
    EXPECT_TRUE(shows("Scrollbar_achievement.png"));
    // A drag that starts on the rows must scroll them and not open the one under the finger.
    drag({300, 200}, {300, 400});
    EXPECT_FALSE(shows("X.png"));

    // 570 and 60 lie under the covers, while 495 and 140 are still in the open part of the list.
    // Rows scrolled beneath a cover must not answer there.
    for (const auto& [y, opens] : {std::pair{570, false}, {495, true}, {140, true}, {60, false}}) {
        EXPECT_EQ(opensAt(static_cast<float>(y)), opens) << y;
    }
}

TEST_F(NoticeTest, OnlyWebAddressesAreFollowed) {
    for (const std::string link : {"file:///etc/passwd", "mailto:a@example.org", "https://example.org/"}) {
        enterWith(notice(1, link));
        game->tap(300, 452);
        game->wait(0.2);
        game->tap(480, 353);
    }
    // The outer matcher lists the calls and the inner one the arguments of a call, so exactly one
    // of the three links may get through.
    EXPECT_THAT(game->java().callsTo("openURL"), ElementsAre(ElementsAre("https://example.org/")));

    enterWith(notice(2, "", "file://" + *package / "Main/main_bg.png"));
    game->tap(300, 452);
    untilMessage("MessageServer_Failed_NoticeEventPopup");
}

TEST_F(NoticeTest, TheHeadersButtonsOpenTheMakersPages) {
    enterWith(notice(1));
    game->tapFrame("Twitter.png");
    game->tapFrame("Facebook.png");
    EXPECT_THAT(game->java().callsTo("openURL"), ElementsAre(ElementsAre(GameManager::get()->getTwitterLinkURL()),
                                                             ElementsAre(GameManager::get()->getFacebookLinkURL())));
}

class AchieveTest : public MenuTest {
protected:
    AchieveTest() {
        // The list has to be replaced before launch(). Achievement 2 is hidden but is submitted
        // below all the same, and 3 is the only one left unearned.
        replaceInPackage("Achievement/AchieveList_en.json", R"({"list": [
            {"id": 1, "iconFile": "First_steps.png", "name": "Earned", "point": 15},
            {"id": 2, "iconFile": "First_steps.png", "name": "Secret", "point": 200, "hidden": true},
            {"id": 3, "iconFile": "First_steps.png", "name": "Ahead", "point": 40},
            {"id": 4, "iconFile": "First_steps.png", "name": "Earned too", "point": 7}]})");
        launch();
        game->prepare();
        for (const int id : {1, 2, 4}) menu::achievements().submitAchievement(id);
        game->wait(20);
        game->screen(SCENE_ACHIEVE);
    }

    void post(const std::string& button) {
        game->tapFrame(button);
        // The alerts that follow a post are closed one after another, so that none covers the
        // button for the next post.
        game->wait(0.2);
        while (shows("Ok.png")) game->tapFrame("Ok.png");
    }
};

TEST_F(AchieveTest, TheBoardCountsWhatIsEarnedAndShowsItAsNewOnce) {
    // 22 is 15 + 7. The hidden achievement is earned too, but neither its name nor its 200 points
    // may show; with them the sum would be 222.
    EXPECT_THAT(game->texts(), AllOf(Contains("Ahead"), Contains("22"), Not(Contains("Secret"))));
    EXPECT_EQ(count("Achievement_list_lock.png"), 1);
    EXPECT_EQ(countStartingWith("Notice_badge_"), 2);

    game->kill();
    game->relaunch();
    game->screen(SCENE_ACHIEVE);
    EXPECT_EQ(countStartingWith("Notice_badge_"), 0);
}

TEST_F(AchieveTest, TheFirstSuccessfulPostOfEachVisitPays) {
    game->java().postSucceeds = false;
    post("Twitter.png");
    // A failed post pays nothing and leaves the badge on both buttons, so the visit's reward can
    // still be earned.
    EXPECT_EQ(count("Candy_badge.png"), 2);

    game->java().postSucceeds = true;
    post("Twitter.png");
    EXPECT_EQ(count("Candy_badge.png"), 0);
    post("Facebook.png");
    // The first success paid 200 and took both badges away, so the Facebook post that follows adds
    // nothing.
    EXPECT_EQ(menu::progress().getTotalCandyCount(), 200);
    EXPECT_THAT(game->java().calls(),
                Contains(Field(&tools::JavaCall::arguments, Contains(HasSubstr("earned 22 achievement points")))));

    // Entering the board again begins a new visit, whose first post pays once more: 200 + 200 =
    // 400, which must also survive the kill.
    game->screen(SCENE_ACHIEVE);
    post("Facebook.png");
    game->kill();
    game->relaunch();
    game->prepare();
    EXPECT_EQ(menu::progress().getTotalCandyCount(), 400);
}

/// The boards' titles are pictures that both languages share: nothing on them needs translating.
class BoardTitleTest : public MenuTest, public WithParamInterface<Language> {};

TEST_P(BoardTitleTest, EachBoardShowsTheSameTitleInEitherLanguage) {
    // One language runs on the half-size art.
    const bool korean = GetParam() == Language::Korean;
    launch({.size = korean ? Size{800, 480} : Size{960, 640}, .language = GetParam()});
    game->prepare();
    for (const auto& [scene, title] :
         {std::pair{SCENE_NOTICE, "Notice_title.png"}, std::pair{SCENE_ACHIEVE, "Achievement_title.png"}}) {
        game->screen(scene);
        EXPECT_EQ(count(title), 1) << title;
        EXPECT_THAT(game->frames(), Each(Not(HasSubstr("_kor")))) << title;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardTitleTest, Values(Language::English, Language::Korean));

TEST(BoardArtTest, TheSheetsHoldNoTitleThatOnlyOneLanguageShows) {
    for (const std::string sheet : {"Notice/Nubbo_kit_notice", "Achievement/Nubbo_kit_achievement"}) {
        for (const std::string size : {"", "_3GS"}) {
            const std::optional<PropertyList> list =
                PropertyList::load(tools::packageDir() + "/" + sheet + size + ".plist");
            ASSERT_TRUE(list) << sheet << size;
            // Without this check a sheet that lists no frames would pass, as the loop below would
            // have nothing to look at.
            ASSERT_FALSE((*list)["frames"].getItems().empty()) << sheet << size;
            for (const PropertyList& frame : (*list)["frames"].getItems()) {
                EXPECT_THAT(frame.getKey(), Not(HasSubstr("_kor"))) << sheet << size;
            }
        }
    }
}

}  // namespace
}  // namespace nubbo
