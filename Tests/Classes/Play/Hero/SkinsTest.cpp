// The costumes of the game's own catalogue, fetched from the real service.
#include <algorithm>
#include <cmath>
#include <set>

#include "Classes/Play/Boss/BossTest.h"
#include "Core/Format.h"
#include "DataModule/Archive/PackFiles.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Network/ZoNetworkManager.h"
#include "Shop/ShopData.h"

namespace nubbo {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Puts real costumes on the hero for the tests below. It builds on the boss fixture because they
// also need fights, deaths and repairs.
class Skins : public BossTest {
protected:
    /// Only the ids, since a download may rebuild the catalogue.
    static std::vector<int> allSkins() {
        std::vector<int> ids;
        // A skin's shop entry is known by its first item id; `at` throws if an entry has none.
        for (const Ref<ZoItemShop>& entry : shop::catalogue().getSkinItems()) ids.push_back(entry->getItemIDs().at(0));
        return ids;
    }
    static std::vector<int> skinsWith(int ability) {
        std::vector<int> ids = allSkins();
        // The tens of a skin's tag give its ability: a tag of 73 would be ability 7.
        std::erase_if(ids, [ability](int id) { return shop::findDefinition(id)->getTag() / 10 != ability; });
        return ids;
    }

    // Downloads a skin's pack and equips the skin as a player would, through the inventory. The
    // assertions here end only this method, so a test wraps the call in `ASSERT_NO_FATAL_FAILURE`
    // to stop as well.
    void wear(int skin) {
        const std::string pack = shop::findDefinition(skin)->getIngameData();
        ZoNetworkManager::get()->requestPatchset(pack, nullptr, {});
        // The request has no callback, so an idle network is the sign that it is over. Whether it
        // worked is checked on the files.
        game_->until("the pack " + pack, [] { return ZoNetworkManager::get()->isIdle(); });
        ASSERT_TRUE(ZoFileIO::isPatchsetCompleteExist(pack));

        // Clears the skin slot first. The empty cell is noted before the item is stored, because
        // the new skin lands there and is moved on from it.
        inventory().destroyItem(INVEN_AREA_SKIN, 0);
        const int cell = inventory().getInventoryEmptySlotIndex();
        ASSERT_TRUE(inventory().storeNewItemInInven(skin, -1, false));
        ASSERT_EQ(inventory().moveItem(INVEN_AREA_INVEN, cell, INVEN_AREA_SKIN, 0), ITEM_RESULT_OK);
        ASSERT_EQ(inventory().getEquipSkinPack(), pack);
    }

    void untilForm(itemState form) {
        game_->until("the form", [form] { return hero().getItemState() == form; });
    }
};

class SkinLooks : public Skins {
protected:
    // In this chapter the hero flies while held, which brings the flying pictures into play.
    static constexpr int kFlightChapter = 5;

    // Compares whole pictures around the loss, with no step between them, so a texture that is not
    // restored shows as a difference.
    void expectToSurviveALostContext() {
        const Image before = game_->picture();
        game_->loseContext();
        EXPECT_TRUE(game_->picture() == before);
    }

    // Plays one run through the map that the test lays out, in which the rocket, the tank and the
    // vision come in this order, and ends it with a death.
    void playEveryForm(int level) {
        SCOPED_TRACE(format("level %d", level));
        inventory().setRocketPlayLevel(level);
        inventory().setTankPlayLevel(level);
        inventory().setVisionPlayLevel(level);
        game_->stage(kFlightChapter, 1);
        untilPlaying();

        // Two holds in a row: the first leaves the ground, and the second comes in the air and has
        // to show the flying pictures.
        hold(kLeft, 10);
        game_->step(2);
        hold(kLeft, 20);
        EXPECT_THAT(game_->frames(), Contains(HasSubstr("flying_jump_head")));

        // The order must be that of the items on the map, as each form is awaited in turn.
        const std::pair<itemState, const char*> forms[] = {{ITEM_STATE_ROCKET, "rocket_jump"},
                                                           {ITEM_STATE_TANK, "tank_jump_body"},
                                                           {ITEM_STATE_VISION, "NV_green_jump"}};
        for (const auto& [form, frames] : forms) {
            untilForm(form);
            game_->wait(0.7);
            // Uses the form's action, then jumps, so that the level's own jump picture is on the
            // screen, such as `tank_jump_body_Lv2`.
            hold(kRight, 15);
            hold(kLeft, 10);
            EXPECT_THAT(game_->frames(), Contains(HasSubstr(format("%s_Lv%d", frames, level))));
            // It is slow, so each level tries it in just one form, and each form gets its turn.
            if (form == level) expectToSurviveALostContext();
        }
        die();
    }
};

// The driver fails on whatever is missing.
TEST_F(SkinLooks, EverySkinDownloadsAndPlaysEachFormAtEachLevelAlsoAfterALostContext) {
    const std::string ground(160, '#');
    // After the bar, the rocket lies at column 20, the tank at 55 and the vision at 80, with 160
    // columns of ground below.
    const std::string items =
        "|" + std::string(20, ' ') + "K" + std::string(34, ' ') + "T" + std::string(24, ' ') + "N";
    // Replaces the first map of the flight chapter, which `playEveryForm` enters. `picture` is on
    // because the lost context is judged by pictures.
    game_.emplace(
        tools::DriveOptions{.size = {480, 320},
                            .picture = true,
                            .maps = {{format("Chapter%d/01", kFlightChapter), items + "\n|" + ground + "\n"}}});
    game_->prepare();

    const std::vector<int> skins = allSkins();
    EXPECT_GT(skins.size(), 20) << "an achievement asks for twenty, and one is an event's prize";
    // Holds the pixels of each post picture seen so far. Inserting fails on a duplicate, which
    // would mean that two skins share one.
    std::set<Bytes> posts;
    for (const int skin : skins) {
        SCOPED_TRACE(skin);
        ASSERT_NO_FATAL_FAILURE(wear(skin));
        for (int level = 1; level <= kMaxFormLevel; ++level) playEveryForm(level);

        const auto post = Image::load(ZoFileIO::getFullFilePath(inventory().getEquipSkinPack(), kPostImageFile, true));
        ASSERT_TRUE(post);
        EXPECT_TRUE(posts.insert(post->pixels).second) << "another skin has the same post picture";
    }
}

/// Each measurement is made in play, with whatever is worn.
class SkinAbilities : public Skins {
public:
    /// What a clear without a single candy pays; the popup must show the same.
    double clearBonus(int chapter) {
        // The stage has a goal and no candy, so whatever the wallet gains is the bonus.
        const int before = progress().getTotalCandyCount();
        play({"      G", "#"}, chapter);
        return paidSince(before);
    }

    double bossBonus() {
        // The small maps' list has no bosses.
        const int skin = inventory().getEquipSkinItemID();
        game_.emplace();
        game_->prepare();
        if (skin != ITEM_ID_NONE) wear(skin);
        enterFight(1);
        EXPECT_TRUE(tools::playFight(*game_, *tools::makeBossPlayer(1)).isWon());
        // The wallet of the new game starts at 0, so all of it was paid by this fight; taking off
        // the score leaves the bonus.
        const double bonus = paidSince(0) - hero().getScore();

        // Goes back to the small maps with the same skin on, so that the next measurement finds
        // the game as it was.
        game_.reset();
        prepare();
        if (skin != ITEM_ID_NONE) wear(skin);
        return bonus;
    }

    /// For how long `watched` runs once `used` has been pressed.
    double secondsAfterUsing(int used, int watched) {
        // `watched` may be another item that a skin starts along with this one. If it is not
        // running, the result is close to zero.
        equip(used, 1);
        writeStage({"#"}, 1, 300);
        game_->stage(1, kStage);
        untilPlaying();
        useItem();
        return secondsOn(watched);
    }

    double secondsOfDoubleAfterARepair() {
        writeStage({"      C", "#"}, 1, 300);
        game_->stage(1, kStage);
        // Passes the C at column 6 before dying, and times the doubling from the moment the
        // repaired hero runs.
        runTo(10);
        die();
        repair();
        return secondsOn(ITEM_DOUBLE);
    }

    /// How many rows of a tall column of candy the magnet takes.
    double rowsPulled() {
        equip(ITEM_MAGNET, 1);
        // Ten rows with one candy each at column 15. A candy scores 1, so the score is the number
        // of rows reached.
        Rows rows(10, "               o");
        rows.push_back("#");
        play(rows);
        useItem();
        runTo(30);
        return hero().getScore();
    }

    /// The share of transformations that give a hurt hero a heart.
    double healRate() {
        // One heart in 40 tries moves the rate by 0.025, so the test's tolerance of 0.2 allows for
        // eight hearts of luck.
        constexpr int kTries = 40;
        int healed = 0;
        std::string bombs;
        // A bomb every 20 columns, 60 times, makes 1200 columns, which leaves bombs to spare for
        // the 40 tries.
        for (int i = 0; i < 60; ++i) bombs += "                   x";
        writeStage({bombs, "#"}, 1, 1300);
        game_->stage(1, kStage);
        untilPlaying();
        for (int i = 0; i < kTries; ++i) {
            // Fills the hearts again before each try. Without this the hits would add up and kill
            // the hero, and no heart would be missing when the next one is awaited.
            hero().setCashItemState(ITEM_HEAL, true);
            game_->until("a hit", [] { return hero().getHP() < inventory().getHPCount(); });
            const int hearts = hero().getHP();
            becomeForm(ITEM_STATE_TANK);
            game_->wait(0.2);
            // Adds 1 when the transformation gave a heart and 0 when it did not, as the hearts
            // were counted just before it.
            healed += hero().getHP() - hearts;
            // Turns the hero back, so that the next try is a transformation again.
            hero().changeItemState(ITEM_STATE_NORMAL);
        }
        return static_cast<double>(healed) / kTries;
    }

private:
    // Waits for the popup's record star before reading, then checks its text against the wallet: a
    // payment of 250 must read `000250`.
    double paidSince(int candies) {
        untilStopped();
        game_->untilFrame("Record_star_back.png");
        const int paid = progress().getTotalCandyCount() - candies;
        EXPECT_THAT(game_->texts(), Contains(format("%06d", paid)));
        return paid;
    }

    double secondsOn(int item) {
        int frames = 0;
        // The condition itself counts, once each time it is asked, so the result holds as long as
        // it is asked once a frame.
        game_->until("the item's end", [&] { return ++frames, !hero().isCashItemOn(item); });
        return frames / 60.0;
    }
};

using Measurement = std::function<double(SkinAbilities&)>;

Measurement clearing(int chapter) {
    return [chapter](SkinAbilities& test) { return test.clearBonus(chapter); };
}
// With one argument the item used is also the item timed; with two, it is the other item that a
// skin should start.
Measurement timing(int used, int watched = ITEM_ID_NONE) {
    return [=](SkinAbilities& test) { return test.secondsAfterUsing(used, watched == ITEM_ID_NONE ? used : watched); };
}

// What wearing a skin should add to a measurement, from its ability's value.
using Gain = std::function<double(double value)>;
const Gain itsValue = [](double value) { return value; };
const Gain nothing = [](double) { return 0; };
// Only whole rows count, hence the floors. The hero's row is 184 / 64 = 2.875, so plain reach
// gives floor(6.875) = 6 rows. A factor of 1.5 gives floor(8.875) = 8, a gain of 2. From a factor
// of about 2.03 the total would be 11, more than the ten rows that `rowsPulled` lays out.
const Gain moreRows = [](double factor) {
    constexpr double kHeroRow = 184.0 / 64;
    constexpr double kReachRows = 4;
    return std::floor(kHeroRow + kReachRows * factor) - std::floor(kHeroRow + kReachRows);
};
// Leaves the ability's value aside: the free item should run as long as the one that was used, and
// without the skin it does not run at all.
Gain secondsOf(int item) {
    return [item](double) { return shop::findDefinition(item)->getTag(); };
}

// Measures each case without a skin and again with each skin of that ability, and compares the
// difference with the expected gain.
TEST_F(SkinAbilities, EachActsWhereItShouldAndNowhereElse) {
    struct Case {
        int ability;
        Measurement measure;
        Gain gain;
    };
    // Several abilities appear twice, once where they should act and once with `nothing` where
    // they should not, such as a chapter's bonus in another chapter.
    const Case cases[] = {
        {1, clearing(1), itsValue},
        {1, clearing(2), nothing},
        {2, clearing(2), itsValue},
        {2, clearing(1), nothing},
        {3, clearing(3), itsValue},
        {4, clearing(4), itsValue},
        {5, clearing(5), itsValue},
        {SKIN_ABILITY_CANDY_EVERY_STAGE, clearing(3), itsValue},
        {SKIN_ABILITY_CANDY_BOSS, &SkinAbilities::bossBonus, itsValue},
        {SKIN_ABILITY_CANDY_BOSS, clearing(1), nothing},
        {SKIN_ABILITY_MAGNET_RANGE, &SkinAbilities::rowsPulled, moreRows},
        {SKIN_ABILITY_LONGER_ITEMS, timing(ITEM_HASTE), itsValue},
        {SKIN_ABILITY_LONGER_ITEMS, timing(ITEM_MAGNET), itsValue},
        {SKIN_ABILITY_LONGER_HASTE, timing(ITEM_HASTE), itsValue},
        {SKIN_ABILITY_LONGER_HASTE, timing(ITEM_DOUBLE), nothing},
        {SKIN_ABILITY_LONGER_DOUBLE, timing(ITEM_DOUBLE), itsValue},
        {SKIN_ABILITY_LONGER_INVISIBLE, timing(ITEM_INVISIBLE), itsValue},
        {SKIN_ABILITY_LONGER_MAGNET, timing(ITEM_MAGNET), itsValue},
        {SKIN_ABILITY_LONGER_CLOUD, timing(ITEM_CLOUD), itsValue},
        {SKIN_ABILITY_DOUBLE_AFTER_REPAIR, &SkinAbilities::secondsOfDoubleAfterARepair, itsValue},
        {SKIN_ABILITY_MAGNET_WITH_CLOUD, timing(ITEM_CLOUD, ITEM_MAGNET), secondsOf(ITEM_CLOUD)},
        {SKIN_ABILITY_MAGNET_WITH_CLOUD, timing(ITEM_DOUBLE, ITEM_MAGNET), nothing},
        {SKIN_ABILITY_MAGNET_WITH_DOUBLE, timing(ITEM_DOUBLE, ITEM_MAGNET), secondsOf(ITEM_DOUBLE)},
        {SKIN_ABILITY_HEAL_AFTER_FORM, &SkinAbilities::healRate, itsValue},
    };
    // Two ticks of an item's countdown, or the luck of the hearts.
    constexpr double kTolerance = 0.2;

    prepare();
    for (const auto& [ability, measure, gain] : cases) {
        SCOPED_TRACE(format("ability %d", ability));
        // Takes off the skin left from the case before, which would otherwise raise the plain
        // measurement.
        inventory().destroyItem(INVEN_AREA_SKIN, 0);
        const double plain = measure(*this);
        const std::vector<int> skins = skinsWith(ability);
        // Without this an ability that no skin has would pass, as the loop below would not run.
        EXPECT_FALSE(skins.empty());
        for (const int skin : skins) {
            ASSERT_NO_FATAL_FAILURE(wear(skin));
            // Read from the skin being worn, so each skin is held to its own value and not to one
            // shared by its ability.
            const double expected = gain(inventory().getEquipSkinSpecialAbilValue());
            EXPECT_NEAR(measure(*this) - plain, expected, kTolerance) << "skin " << skin;
        }
    }
}

TEST_F(Skins, DescriptionsGiveTheAbilitysOwnNumber) {
    for (const Language language : {Language::English, Language::Korean}) {
        game_.emplace(tools::DriveOptions{.language = language});
        game_->prepare();
        for (const Ref<ZoItemShop>& entry : shop::catalogue().getSkinItems()) {
            const ZoItemReference& skin = *shop::findDefinition(entry->getItemIDs().at(0));
            const int ability = skin.getTag() / 10;
            const float value = skin.getSkinSpecial();
            // A free magnet and a certain heart have no number.
            if (value == 1) continue;
            // The number as the text should give it: a magnet factor of 1.5 is ` 50%`, a heart's
            // chance of 0.25 is ` 25%`, and a plain value of 5 is ` 5`.
            const std::string number = ability == SKIN_ABILITY_MAGNET_RANGE      ? format(" %.0f%%", 100 * (value - 1))
                                       : ability == SKIN_ABILITY_HEAL_AFTER_FORM ? format(" %.0f%%", 100 * value)
                                                                                 : format(" %.0f", value);
            // The space before the number and the character after it that is no digit keep ` 5`
            // from being found in 15 or 50.
            EXPECT_THAT(entry->getDescription(), testing::ContainsRegex(number + "[^0-9]"));
        }
    }
}

}  // namespace
}  // namespace nubbo
