/*
 * Checks how stacks of items move, merge, split, get spent and are stored, and what upgrades earn.
 * Most tests write a whole inventory as one line of text, act on it, and compare the line that
 * comes back. arrange() turns the line into the saved document and reloads the inventory from it,
 * so a test starts from what loading makes of a file. describe() reads the live inventory through
 * its getters. Both use the same letters, so a line that nothing has acted on comes back as it
 * went in.
 */
#include <map>
#include <sstream>

#include "Classes/DataModule/DataTest.h"
#include "Core/Format.h"

namespace nubbo {
namespace {

constexpr InvenArea kGrid = INVEN_AREA_INVEN;
constexpr InvenArea kEquip = INVEN_AREA_EQUIP;
constexpr InvenArea kWorn = INVEN_AREA_SKIN;

/// Describes an inventory as "worn skin | equip slots | grid". A stack is a letter and its count: m for magnets, h for
/// heals, c for clouds and s for the skin. "-" is an empty slot, and "*" fills the rest of the page with ghosts.
class Inventory : public DataTest {
protected:
    void SetUp() override { installShop(""); }

    // Bars move on to the next area: "s | m4 - - | m97" gives a skin object, then a list of m4 and
    // two nulls, then a list of m97 alone. The text must hold both bars, and a letter that kItems
    // lacks makes at() throw.
    void arrange(const std::string& description) {
        std::string areas[3];
        std::istringstream words(description);
        int area = 0;
        int slots = 0;
        for (std::string word; words >> word;) {
            // Counts the slot while writing it. The comma depends on that count, and the loop for
            // "*" ends because each call raises it.
            const auto add = [&](int id, int count) {
                areas[area] += slots++ > 0 ? "," : "";
                areas[area] += id < 0 ? "null" : format(R"({"itemID": %d, "count": %d})", id, count);
            };
            if (word == "|") {
                ++area;
                slots = 0;
            } else if (word == "*") {
                while (slots < PAGE_SLOT_COUNT) add(ITEM_INVISIBLE, 1);
            } else {
                // A skin has no number in the text and is stored with a count of -1. For other
                // items the number after the letter is the count, so "m12" is 12 magnets.
                add(word == "-" ? -1 : kItems.at(word[0]), word == "s" ? -1 : std::atoi(word.c_str() + 1));
            }
        }
        writeDocument(kDataDir, kInventoryArchive, "ZoInventoryWrapper.json",
                      format(R"({"equipSkin": %s, "equipUtil": [%s], "inventory": [[%s]], "upgrade": []})",
                             areas[0].c_str(), areas[1].c_str(), areas[2].c_str()));
        ASSERT_TRUE(inventory().reload());
    }

    std::string describe() const {
        const auto word = [this](const ZoItemInventory* stack) -> std::string {
            if (!stack) return "- ";
            for (const auto& [letter, id] : kItems)
                if (id == stack->getItemID()) return id == kSkin ? "s " : format("%c%d ", letter, stack->getCount());
            // A ghost has no letter and so adds nothing to the text; a full page is told by the
            // star at the end instead.
            return "";
        };
        std::string text = word(inventory().getEquipSkin()) + "| ";
        for (int slot = 0; slot < kEquipSlotCount; ++slot) text += word(inventory().getEquipSlotItem(slot));
        text += "| ";
        for (int index = 0; index < PAGE_SLOT_COUNT; ++index) text += word(inventory().getInventoryItemByIndex(index));
        // Cuts the empty slots off the end of the grid, so tests need not spell out a whole page.
        // Empty equip slots stay, since the bar after them stops the cut.
        text.erase(text.find_last_not_of("- ") + 1);
        return inventory().getInventoryEmptySlotCount() == 0 ? text + " *" : text;
    }

    const std::map<char, int> kItems{{'m', ITEM_MAGNET}, {'h', ITEM_HEAL}, {'c', ITEM_CLOUD}, {'s', kSkin}};
};

TEST_F(Inventory, ANewPlayerHasTwoSlotsFilledAndTwentyRepairs) {
    EXPECT_EQ(describe(), "- | h3 m3 - |");
    EXPECT_EQ(inventory().getEquipSlotUnlockSize(), 2);
    EXPECT_EQ(inventory().getHPCount(), 3);
    EXPECT_EQ(inventory().getRepairCount(), 20);
    EXPECT_FALSE(inventory().isEquipSlotIsNew(1));
}

TEST_F(Inventory, StacksMergeSplitSwapOrRefuse) {
    struct Move {
        const char* before;
        InvenArea fromArea;
        int from;
        InvenArea toArea;
        int to;
        /// Null when nothing changes.
        const char* after;
        ItemResult result = ITEM_RESULT_OK;
    };
    // The rows show an equip slot holding up to 5 of an item and a grid slot up to 99. So m12
    // dropped on an empty equip slot leaves m7 behind, and m60 dropped on m60 gives m21 and m99.
    // Different items swap when both fit: h5 changes places with m2, while h20 cannot enter an
    // equip slot. With h8 on m2, five go in, three stay, and the m2 needs a free grid slot or room
    // on a stack; without either the move is refused. The last two rows aim one past the final
    // index.
    const Move moves[] = {
        {"- | - - - | m12", kGrid, 0, kEquip, 0, "- | m5 - - | m7"},
        {"- | - - - | m5", kGrid, 0, kEquip, 1, "- | - m5 - |"},
        {"- | m4 - - | m3", kGrid, 0, kEquip, 0, "- | m5 - - | m2"},
        {"- | m4 - - | m1", kGrid, 0, kEquip, 0, "- | m5 - - |"},
        {"- | m2 - - | h5 *", kGrid, 0, kEquip, 0, "- | h5 - - | m2 *"},
        {"- | m2 - - | h8", kGrid, 0, kEquip, 0, "- | h5 - - | h3 m2"},
        {"- | m2 - - | h8 m98 *", kGrid, 0, kEquip, 0, nullptr, ITEM_RESULT_NO_ROOM},
        {"- | m3 - - | m98", kEquip, 0, kGrid, 0, "- | m2 - - | m99"},
        {"- | m3 - - | h20", kEquip, 0, kGrid, 0, nullptr, ITEM_RESULT_FAILED},
        {"- | m3 - - | h2", kEquip, 0, kGrid, 2, "- | - - - | h2 - m3"},
        {"- | m3 m4 - |", kEquip, 0, kEquip, 1, "- | m2 m5 - |"},
        {"- | - - - | m60 m60", kGrid, 0, kGrid, 1, "- | - - - | m21 m99"},
        {"- | - - - | m60 h60", kGrid, 0, kGrid, 1, "- | - - - | h60 m60"},
        {"- | - - - | m60", kGrid, 0, kGrid, 0, nullptr},
        {"- | - - - | m1 s", kGrid, 1, kWorn, -1, "s | - - - | m1"},
        {"s | m1 - - |", kEquip, 0, kWorn, -1, nullptr, ITEM_RESULT_FAILED},
        {"- | - - - | m9", kGrid, 0, kGrid, PAGE_SLOT_COUNT, nullptr, ITEM_RESULT_FAILED},
        {"- | - - - | m9", kGrid, 0, kEquip, kEquipSlotCount, nullptr, ITEM_RESULT_FAILED},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.before);
        arrange(move.before);
        EXPECT_EQ(inventory().moveItem(move.fromArea, move.from, move.toArea, move.to), move.result);
        // A refused move must leave the whole inventory as it was, not half done.
        EXPECT_EQ(describe(), move.after ? move.after : move.before);
    }
}

// These calls exchange two places as they are, without the limits that moveItem() keeps: m30 lands
// in an equip slot and m60 in the skin's place.
TEST_F(Inventory, SwapsExchangeStacksWithoutMerging) {
    arrange("- | m3 m4 - | m60 m30");
    inventory().changeEquipSlotItemByIndex(0, 1);
    inventory().changeInvenItemByIndex(0, 1);
    EXPECT_EQ(describe(), "- | m4 m3 - | m30 m60");
    inventory().changeInvenNEquipSlot(0, 2);
    inventory().changeInvenNSkinSlot(1);
    EXPECT_EQ(describe(), "m60 | m4 m3 m30 |");
    // An index one past the end is ignored, so the text below is the same as before.
    inventory().changeInvenItemByIndex(0, PAGE_SLOT_COUNT);
    inventory().changeInvenNEquipSlot(0, kEquipSlotCount);
    EXPECT_EQ(describe(), "m60 | m4 m3 m30 |");
}

// Unlike a refused moveItem(), unequipping moves what it can and still answers that there is no
// room: of m4, two bring m97 up to m99 and two stay equipped. The skin has no free slot to go to
// and stays on.
TEST_F(Inventory, UnequippingKeepsWhatDoesNotFit) {
    arrange("s | m4 - - | m97 *");
    EXPECT_EQ(inventory().unequipItem(kEquip, 0), ITEM_RESULT_NO_ROOM);
    EXPECT_EQ(inventory().unequipItem(kWorn, -1), ITEM_RESULT_NO_ROOM);
    EXPECT_EQ(describe(), "s | m2 - - | m99 *");

    // With free slots the rest finds a place: m4 splits into two for the m97 and a new m2, h1
    // joins h1, and the skin takes the next empty slot.
    arrange("s | m4 h1 - | m97 h1");
    inventory().unequipItem(kEquip, 0);
    inventory().unequipItem(kEquip, 1);
    inventory().unequipItem(kWorn, -1);
    EXPECT_EQ(describe(), "- | - - - | m99 h2 m2 s");
}

// Using the last item returns 0 and using an empty slot returns -1. The spent slot still knows its
// item, so the refill gathers five magnets from two stacks, 2 from the first and 3 from the m9,
// leaving m6. No heals are left in the grid, so that slot becomes empty.
TEST_F(Inventory, SpentSlotsAreRefilledOrEmptied) {
    arrange("- | m1 h1 - | m2 c1 m9");
    EXPECT_EQ(inventory().useEquipSlotUtilItem(0), 0);
    EXPECT_EQ(inventory().useEquipSlotUtilItem(0), -1);
    EXPECT_EQ(inventory().useEquipSlotUtilItem(1), 0);
    EXPECT_TRUE(inventory().autoRefillEquipSlot());
    EXPECT_EQ(describe(), "- | m5 - - | - c1 m6");
}

// Of the 10 heals, 4 fill h95 up to 99 and 6 start a new stack. Storing a skin that is already
// there reports success but adds no second one.
TEST_F(Inventory, StoringTopsUpFirstAndKeepsASkinOnce) {
    arrange("- | - - - | h95 h99");
    EXPECT_TRUE(inventory().storeNewItemInInven(ITEM_HEAL, 10, false));
    EXPECT_TRUE(inventory().storeNewItemInInven(kSkin, -1, false));
    EXPECT_TRUE(inventory().storeNewItemInInven(kSkin, -1, false));
    EXPECT_EQ(describe(), "- | - - - | h99 h99 h6 s");

    // The skin is worn before the save, so the checks after the relaunch show that it, the unlock
    // and the tank level were all read back from the saved document.
    inventory().moveItem(kGrid, 3, kWorn, -1);
    inventory().setItemUnLocked(ITEM_HP);
    inventory().setTankPlayLevel(2);
    inventory().save();
    relaunch();
    EXPECT_EQ(describe(), "s | - - - | h99 h99 h6");
    EXPECT_TRUE(inventory().getItemUnLocked(ITEM_HP));
    EXPECT_EQ(inventory().getTankPlayLevel(), 2);
    EXPECT_TRUE(inventory().isEquipSkinHasParticle());
    EXPECT_EQ(inventory().getEquipSkinSpecialAbilID(), SKIN_ABILITY_HEAL_AFTER_FORM);
    EXPECT_EQ(inventory().getEquipSkinSpecialAbilValue(), 2);
}

// A skin in the first grid slot is moved out of it, changing places with the c2 when there is one.
// A magnet is added when the player has no other item in the grid, and it goes into the first
// equip slot if those are empty.
TEST_F(Inventory, TheTutorialAlwaysFindsAnItemAndNeverEquipsASkin) {
    const std::pair<const char*, const char*> cases[] = {
        {"- | h3 - - | s - c2", "- | h3 - - | c2 - s"},
        {"- | h3 - - |", "- | h3 - - | m1"},
        {"- | - - - | s", "- | m1 - - | - s"},
    };
    for (const auto& [before, after] : cases) {
        arrange(before);
        inventory().makeTutorialItem();
        EXPECT_EQ(describe(), after);
    }
}

TEST_F(Inventory, UpgradesEarnTheirAwardsAndBadges) {
    for (const int id :
         {ITEM_TANK_LV2, ITEM_TANK_LV3, ITEM_ROCKET_LV2, ITEM_ROCKET_LV3, ITEM_VISION_LV2, ITEM_INVEN_PAGE})
        EXPECT_TRUE(inventory().upgradeUpgradeItem(id, false));
    // The match is exact: vision at its second level and a single extra page earn nothing yet.
    EXPECT_THAT(earned(), testing::UnorderedElementsAre(ACHIEVE_TANK_MAX, ACHIEVE_ROCKET_MAX));

    // Vision is the last form to reach its top level, which also earns the award for all forms.
    // The second page bought makes three in all.
    for (const int id : {ITEM_VISION_LV3, ITEM_INVEN_PAGE, ITEM_EQUIP_SLOT}) inventory().upgradeUpgradeItem(id, false);
    EXPECT_THAT(earned(), testing::IsSupersetOf({ACHIEVE_VISION_MAX, ACHIEVE_ALL_FORMS_MAX, ACHIEVE_THREE_PAGES,
                                                 ACHIEVE_EQUIP_SLOTS_MAX}));
    EXPECT_EQ(inventory().getInventorySlotCount(), 36);
    EXPECT_FALSE(inventory().isEquipSlotIsNew(1));
    // Asking whether a slot is new also clears the mark, so the same question gives true and then
    // false.
    EXPECT_TRUE(inventory().isEquipSlotIsNew(2));
    EXPECT_FALSE(inventory().isEquipSlotIsNew(2));
}

}  // namespace
}  // namespace nubbo
