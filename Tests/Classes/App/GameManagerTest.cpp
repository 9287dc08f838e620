/*
 * Checks the pieces around the game manager: screen scaling, names of file variants, message
 * formatting, tips, the logging of the install's id, and sounds. The scaling, formatting and tip
 * tests mostly work on plain values, while the others launch a game through the driver and look at
 * what it logs, plays or reports as missing.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "App/SoundManager.h"
#include "Classes/BareScreen.h"
#include "Common/TempDir.h"
#include "Core/Report.h"
#include "DataModule/Json.h"

namespace nubbo {
namespace {

using namespace testing;

TEST(ScreenMetrics, CentreTheCanvasInAnyWindow) {
    // The smaller of the two ratios to 960x640 sets the position scale, and the padding is all the
    // space left over, not half of it. For 1280x720 that is 720 / 640 = 1.125, and 1280 - 960 *
    // 1.125 = 200. Low resolution doubles the node scales but not the positions: 800x480 gives
    // 0.75 and 1.5, and a stretch of 800 / 960 * 2 = 1.667.
    const struct {
        Size window;
        bool lowResolution;
        float posScale, nodeScale, stretchX;
        Vec2 padding;
    } cases[] = {
        {{960, 640}, false, 1, 1, 1, {0, 0}},
        {{1280, 720}, false, 1.125f, 1.125f, 1.333f, {200, 0}},
        {{1024, 768}, false, 1.067f, 1.067f, 1.067f, {0, 85.333f}},
        {{800, 480}, true, 0.75f, 1.5f, 1.667f, {80, 0}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.window.width);
        const ScreenMetrics metrics(expected.window, expected.lowResolution);
        EXPECT_NEAR(metrics.posScaleStandard, expected.posScale, 1e-3);
        EXPECT_NEAR(metrics.nodeScaleStandard, expected.nodeScale, 1e-3);
        EXPECT_NEAR(metrics.nodeScale.x, expected.stretchX, 1e-3);
        EXPECT_NEAR((metrics.padding - expected.padding).length(), 0, 1e-3);
    }
}

// A suffix that is already there is not added twice, and a name without a dot stays as it is. The
// language goes in the same place, after whatever the name already ends with.
TEST(FileVariants, AreNamedOnceBeforeTheFirstDot) {
    const tools::Driver game({.size = {800, 480}, .language = Language::Korean, .service = tools::kNoService});
    EXPECT_EQ(GameManager::getResourceFileName("UI/a.b.png"), "UI/a_3GS.b.png");
    EXPECT_EQ(GameManager::getResourceFileName("UI/a_3GS.png"), "UI/a_3GS.png");
    EXPECT_EQ(GameManager::getResourceFileName("UI/a"), "UI/a");
    EXPECT_EQ(GameManager::get()->getTextFileName("Tip_en.json"), "Tip_en_ko.json");
}

TEST(Messages, TakeOnlyArgumentsThatFit) {
    int reports = 0;
    setMissingContentHandler([&](const std::string&) { ++reports; });
    // 1.25 lies exactly between two results and goes to the even digit, 1.2. The lone percent sign
    // at the end stays, and is no fault.
    EXPECT_EQ(formatMessage("%03d %s at %.1f, 5%% off 100%", {7LL, "coins", 1.25}), "007 coins at 1.2, 5% off 100%");
    EXPECT_EQ(reports, 0);
    // A number for %s, the forbidden %n, a huge width and a last %d all stay in the text as
    // written: four placeholders, four reports.
    EXPECT_EQ(formatMessage("%s %n %999999999d %d", {1LL, 2LL, 3LL}), "%s %n %999999999d %d");
    EXPECT_EQ(reports, 4);
    // The handler holds a reference to the local count, so it has to go before the test returns.
    setMissingContentHandler(nullptr);
}

TEST(Messages, AnUnknownKeyIsMissingContent) {
    const tools::Driver game({.allowMissing = true, .service = tools::kNoService});
    EXPECT_EQ(systemMessage("MessageNowhere"), "");
    EXPECT_THAT(game.missing(), Contains("missing message: MessageNowhere"));
}

TEST(Tips, BelongToTheChaptersOfTheirDigits) {
    // The ones in 101 stand in the first and third places, which are chapters 0 and 2. The entry
    // without words and the bare 7 must be passed over without harm.
    const TipBook tips(*json::parse(R"({"tip": [{"string": "first and third", "chapter": 101},
                                                {"string": "never", "chapter": 100000}, {"chapter": -11111}, 7],
                                        "bossTip": [{"string": "boss"}]})"));
    // Chapters outside the list, here 7 and -1, get the tip of chapter 0, while boss tips below
    // give null for them.
    for (const int chapter : {0, 2, 7, -1}) EXPECT_EQ(tips.getTip(chapter)->text, "first and third");
    for (const int chapter : {1, 3, 4}) EXPECT_EQ(tips.getTip(chapter), nullptr);
    EXPECT_EQ(tips.getBossTip(0)->text, "boss");
    for (const int chapter : {-1, 1}) EXPECT_EQ(tips.getBossTip(chapter), nullptr);
}

// Only the boss's place in the list decides: a tip without words still has its picture to show.
TEST(Tips, ABossTipIsThereForEveryBossInTheList) {
    const TipBook tips(*json::parse(R"({"bossTip": [{"image": "Tip/boss_tip_1.png", "string": ""},
                                                    {"image": "Tip/boss_tip_2.png"}, {"string": "words alone"}]})"));
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "Tip/boss_tip_1.png", ""}, {1, "Tip/boss_tip_2.png", ""}, {2, "", "words alone"}};
    for (const auto& [chapter, image, text] : cases) {
        const tipObject* tip = tips.getBossTip(chapter);
        ASSERT_NE(tip, nullptr) << chapter;
        EXPECT_EQ(tip->image, image);
        EXPECT_EQ(tip->text, text);
    }
    for (const int chapter : {-1, 3, 5}) EXPECT_EQ(tips.getBossTip(chapter), nullptr);
}

TEST(UniqueId, StaysOutOfTheLog) {
    const tools::Driver game({.service = tools::kNoService, .settings = {{"debug", ""}}});
    internal::CaptureStderr();
    GameManager::get()->setUniqueID("c0ffee-5ec2e7");
    // The log must name the field, or silence would pass as secrecy; even the first four
    // characters of the id may not appear.
    EXPECT_THAT(internal::GetCapturedStderr(), AllOf(HasSubstr("uniqueID"), Not(HasSubstr("c0ff"))));
}

// A launch logs the install's id as it sets it and again once the manager holds it, and the log learns each time only
// whether there is one.
TEST(UniqueId, IsLoggedTwiceAtLaunchAsWhetherThereIsOne) {
    const struct {
        const char* kept;
        const char* logged;
    } cases[] = {{"", "uniqueID / (none)"}, {"c0ffee-5ec2e7", "uniqueID / ********"}};
    for (const auto& [kept, logged] : cases) {
        SCOPED_TRACE(logged);
        const tools::TempDir folder;
        // With no id to keep, no file is written at all, as on a first launch.
        if (*kept) std::ofstream(folder / "unique-id") << kept;
        // Capturing has to begin before the driver exists, since its construction is the launch
        // that logs.
        internal::CaptureStderr();
        const tools::Driver game({.dataDir = folder.path(), .service = tools::kNoService, .settings = {{"debug", ""}}});
        std::istringstream log(internal::GetCapturedStderr());
        std::vector<std::string> idLines;
        for (std::string line; std::getline(log, line);) {
            if (line.starts_with("uniqueID")) idLines.push_back(line);
        }
        EXPECT_THAT(idLines, ElementsAre(logged, logged));
    }
}

using Sounds = BareScreenTest;

TEST_F(Sounds, EveryKeyHasAFileOfItsOwn) {
    for (int key = 0; key <= 59; ++key) playSound(static_cast<soundKey>(key));
    for (int key = 0; key <= 3; ++key) SoundManager::get()->playBackgroundMusic(static_cast<musicKey>(key));
    const auto played = game.sounds();
    // The set counts different names, so two keys that came to share a file would lower the sum.
    // The 60 sound keys and 4 music keys yield 61 names; three keys add none of their own.
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), 58u + 3);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Sounds, ALoopNeverPlaysTwiceAtOnce) {
    SoundManager* sound = SoundManager::get();
    // The credit loop is asked for again while another loop runs, so remembering only the latest
    // loop would not be enough.
    for (const soundKey key : {soundKey::system_credit, soundKey::attack_pannel, soundKey::system_credit})
        playSound(key);
    sound->pauseAllSoundEffect();
    EXPECT_THAT(game.audio().loops(), IsEmpty());
    sound->resumeAllSoundEffect();
    sound->stopSoundEffect(soundKey::attack_pannel);
    // One entry, not two: a second copy of the credit loop would show up here.
    EXPECT_THAT(game.audio().loops(), ElementsAre("system_credit"));
}

}  // namespace
}  // namespace nubbo
