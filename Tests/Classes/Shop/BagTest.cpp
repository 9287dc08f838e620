// The bag's page: the item popup, dragging, pages and levels.
#include <random>

#include "Classes/Shop/ShopTest.h"
#include "Core/Format.h"
#include "Shop/Bag/ItemPlace.h"

namespace nubbo {
namespace {

using testing::Contains;
using testing::IsEmpty;
using Stacks = std::vector<std::pair<int, int>>;

// Each test drives the page by touch and then reads the result from layout(), which looks at the
// inventory data and not at the screen. The cell() and slot() points are in design units, so the
// same ones serve every window size used here.
class Bag : public ShopTest {
protected:
    // The extra pages are added before enter(), so they are already owned when the shop scene
    // comes up. One page is there from the start: pages = 3 upgrades twice.
    void open(const Stacks& stacks, int pages = 1, Size window = {960, 640}) {
        launch({.size = window});
        for (int page = 1; page < pages; ++page) shop::inventory().upgradeUpgradeItem(ITEM_INVEN_PAGE, true);
        enter();
        restock(stacks);
    }

    /// From the shop page.
    void restock(const Stacks& stacks) {
        // fillBag() changes the data behind the screen's back, so it runs while the bag page is
        // closed and the tap then opens the page on the new contents.
        fillBag(stacks);
        game->tapFrame("Inventory.png");
    }

    void choose(Vec2 item, const char* button) {
        click(item);
        game->tapFrame(button);
    }

    /// The first time only fetches the pack.
    void wear(Vec2 skin) {
        // Both rounds are needed. settle() waits for the first round's popups to close, so that
        // the second click lands on the bag.
        choose(skin, "Equip.png");
        settle();
        choose(skin, "Equip.png");
    }

    // The finger moves one step after it goes down, without the 0.1 pause of carry(). That pause
    // is what picks an item up, so here the page moves instead. The final wait lets the page come
    // to rest.
    void swipe(Vec2 from, float dx) {
        game->down(1, from.x, from.y);
        game->step();
        game->move(1, from.x + dx, from.y);
        game->step();
        drop();
        game->wait(1);
    }

    /// As in "skin:201 slot0:123x5 cell3:121x2".
    static std::string layout() {
        // The order is fixed: skin, slots, then the cells of all pages under one running index.
        // With 12 cells to a page, cell 7 of the second page is "cell19". Empty places are left
        // out.
        std::string text;
        const auto add = [&text](const std::string& name, ItemPlace place) {
            const ZoItemInventory* stack = place.getStack();
            if (!stack) return;
            text += format("%s%s:%d", text.empty() ? "" : " ", name.c_str(), stack->getItemID());
            // Skins carry the count -1 and so are printed by their ID alone, as in "cell0:201".
            if (stack->getCount() >= 0) text += format("x%d", stack->getCount());
        };
        add("skin", kWornSkinPlace);
        for (int i = 0; i < kEquipSlotCount; ++i) add(format("slot%d", i), {INVEN_AREA_EQUIP, i});
        for (int i = 0; i < shop::inventory().getInventorySlotCount(); ++i)
            add(format("cell%d", i), {INVEN_AREA_INVEN, i});
        return text;
    }
};

TEST_F(Bag, AnOrdinaryClickOpensThePopupThatEquipsUnequipsAndDiscards) {
    open({{123, 7}, {121, 2}, {122, 1}});
    choose(cell(0), "Equip.png");
    choose(cell(1), "Equip.png");
    // A slot takes 5 of a stack, so 7 leaves 2 in the cell. Both open slots are now full, which is
    // why the next Equip is refused.
    EXPECT_EQ(layout(), "slot0:123x5 slot1:121x2 cell0:123x2 cell2:122x1");

    choose(cell(2), "Equip.png");
    confirmMessage("MessageEquipFailed");
    choose(slot(0), "Unequip.png");
    // The 5 from the slot join the 2 left in the cell, and no new stack is begun.
    EXPECT_EQ(layout(), "slot1:121x2 cell0:123x7 cell2:122x1");

    choose(slot(1), "Destroy.png");
    game->tapFrame("Cancel.png");
    choose(cell(0), "Destroy.png");
    confirmMessage("MessageInvenDestroy");
    EXPECT_EQ(layout(), "slot1:121x2 cell2:122x1");

    click(cell(2));
    // A tap beside the popup closes it and does nothing to the cell beneath.
    tap(cell(11));
    EXPECT_EQ(countFrames("Equip.png"), 0);
    game->relaunch();
    game->prepare();
    EXPECT_EQ(layout(), "slot1:121x2 cell2:122x1");
}

TEST_F(Bag, DraggingMergesSplitsSwapsAndRefuses) {
    struct Case {
        const char* what;
        Stacks stacks;
        std::vector<std::pair<Vec2, Vec2>> drags;
        const char* layout;
    };
    // Cells are 125 apart, so 61 from the centre is just inside the cell's border of 62.5. It
    // checks that the whole cell takes part in a drop, not only its middle.
    const Vec2 toRim{0, -61};
    const Case cases[] = {
        {"move", {{123, 3}}, {{cell(0), cell(11)}}, "cell11:123x3"},
        {"merge up to 99", {{123, 60}, {123, 50}}, {{cell(0), cell(1)}}, "cell0:123x11 cell1:123x99"},
        {"swap", {{123, 3}, {201, -1}}, {{cell(0), cell(1)}}, "cell0:201 cell1:123x3"},
        {"split", {{123, 20}}, {{cell(0), slot(1)}}, "slot1:123x5 cell0:123x15"},
        {"push out",
         {{121, 2}, {123, 20}},
         {{cell(0), slot(0)}, {cell(1), slot(0)}},
         "slot0:123x5 cell0:121x2 cell1:123x15"},
        {"slot to slot", {{121, 2}}, {{cell(0), slot(0)}, {slot(0), slot(1)}}, "slot1:121x2"},
        {"slot onto too large a stack",
         {{121, 2}, {123, 6}},
         {{cell(0), slot(0)}, {slot(0), cell(1)}},
         "slot0:121x2 cell1:123x6"},
        {"slot onto a skin's rim",
         {{121, 2}, {201, -1}},
         {{cell(0), slot(0)}, {slot(0), cell(1) + toRim}},
         "slot0:121x2 cell1:201"},
        {"slot that is not bought", {{123, 3}}, {{cell(0), slot(2)}, {cell(0), slot(2) + toRim}}, "cell0:123x3"},
        {"item on the hero", {{123, 3}}, {{cell(0), kWornSkin}}, "cell0:123x3"},
        {"skin in a slot", {{201, -1}}, {{cell(0), slot(0)}}, "cell0:201"},
        {"off the bag", {{123, 3}}, {{cell(0), {480, 60}}}, "cell0:123x3"},
    };
    open({}, 1, {1920, 1080});
    // In "merge up to 99", 49 of the 60 fit on the 50 and 11 stay behind. In "push out", the slot
    // takes 5 of 20 and its old stack goes to the empty cell 0. A stack of 6 cannot swap into a
    // slot, whose limit is 5, so that drag changes nothing.
    for (const Case& test : cases) {
        // Back from the bag to the shop page, where restock() has to begin.
        game->back();
        restock(test.stacks);
        for (const auto& [from, to] : test.drags) drag(from, to);
        EXPECT_EQ(layout(), test.layout) << test.what;
    }
}

TEST_F(Bag, ASkinIsWornOnlyWithItsPackHoweverItIsPutOn) {
    open({{kCandySkin, -1}, {kCoinSkin, -1}, {kEventSkin, -1}, {123, 1}});
    // This drag only fetches the pack, so the layout stays as it was. The same drag after settle()
    // puts the skin on.
    drag(cell(0), kWornSkin);
    settle();
    EXPECT_EQ(layout(), "cell0:201 cell1:202 cell2:203 cell3:123x1");
    drag(cell(0), kWornSkin);
    // A worn skin dropped on an item that is no skin stays on the hero. The next drag, onto
    // another skin, fetches that skin's pack first and swaps only when repeated.
    drag(kWornSkin, cell(3) + Vec2{61, 0});
    drag(kWornSkin, cell(1));
    settle();
    EXPECT_EQ(layout(), "skin:201 cell1:202 cell2:203 cell3:123x1");
    drag(kWornSkin, cell(1));
    EXPECT_EQ(layout(), "skin:202 cell1:201 cell2:203 cell3:123x1");

    // The pack of the third skin has not been fetched yet, so wearing it needs the service and
    // fails. Taking a skin off needs no service.
    stopService();
    choose(cell(2), "Equip.png");
    confirmMessage("MessageServer_Failed_SkinEquip");
    choose(kWornSkin, "Unequip.png");
    EXPECT_EQ(layout(), "cell0:202 cell1:201 cell2:203 cell3:123x1");
}

TEST_F(Bag, AnUnequipThatOnlyPartlyFitsShowsWhatMoved) {
    // Every cell of the only page is taken, so an unequipped stack can go nowhere but onto its own
    // kind.
    Stacks full(PAGE_SLOT_COUNT, {ITEM_HASTE, 1});
    full[0] = {123, 97};
    open(full);
    drag(cell(0), slot(0));
    // The drag left 92 in the cell and 5 in the slot. With the cell set to 97, only 2 of the 5 fit
    // below 99, so 99 and 3 must show.
    shop::inventory().getInventoryItemByIndex(0)->setCount(97);
    choose(slot(0), "Unequip.png");
    confirmMessage("MessageUnEquipFailed");
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"99", "3"}));
}

TEST_F(Bag, PagesTurnBySwipeArrowAndEdgeAndADropLandsOnThePageThatShows) {
    open({{123, 1}, {121, 2}}, 3, {800, 480});
    const auto turn = [this](const char* arrow) {
        game->tapFrame(arrow);
        game->wait(1);
    };
    // Which page shows is seen from where the stack in the first slot lands.
    drag(cell(1), slot(0));
    // The stack is dropped on cell 5 of whatever page shows and then looked up at index 5, 17 or
    // 29. It is put back afterwards, so the probe can be repeated; cell 5 has to stay empty on all
    // pages.
    const auto shownPage = [this] {
        drag(slot(0), cell(5));
        int page = -1;
        for (int index = 5; index < 3 * PAGE_SLOT_COUNT; index += PAGE_SLOT_COUNT) {
            if (shop::inventory().getInventoryItemByIndex(index)) page = index / PAGE_SLOT_COUNT;
        }
        drag(cell(5), slot(0));
        EXPECT_NE(shop::inventory().getEquipSlotItem(0), nullptr) << "the grid has not settled on page " << page;
        return page;
    };

    // Six units are too little to turn the page.
    swipe(cell(8), 6);
    EXPECT_EQ(shownPage(), 0);
    swipe(cell(0), -40);
    EXPECT_EQ(shownPage(), 1) << "a quick swipe may begin on an item";
    swipe(cell(11), -1200);
    EXPECT_EQ(shownPage(), 2);
    // On the last page neither a swipe nor the arrow goes any further.
    swipe(cell(8), -200);
    turn("Chapter_scroll_right.png");
    EXPECT_EQ(shownPage(), 2);
    turn("Chapter_scroll_left.png");
    EXPECT_EQ(shownPage(), 1);
    swipe(cell(6), 1200);
    EXPECT_EQ(shownPage(), 0);

    // Holding the item at the right edge turns to the second page. The finger then moves to cell 7
    // there, which is index 12 + 7 = 19.
    carry(cell(0), {920, 200});
    game->wait(1);
    game->move(1, cell(7).x, cell(7).y);
    drop();
    EXPECT_EQ(layout(), "slot0:121x2 cell19:123x1");
    choose(cell(7), "Equip.png");
    EXPECT_EQ(layout(), "slot0:121x2 slot1:123x1");
}

TEST_F(Bag, GoingToTheBackgroundMidDragOrMidSwipeLetsGoWithoutAMove) {
    open({{123, 3}}, 2);
    carry(cell(0), cell(11));
    game->background();
    game->foreground();
    game->step();
    EXPECT_EQ(layout(), "cell0:123x3");

    // This point lies where four cells meet, so the finger takes hold of the page and not of an
    // item.
    game->down(1, 480, 245);
    game->step();
    game->move(1, 200, 245);
    game->step();
    game->background();
    game->foreground();
    game->wait(1);
    // The first page settled back, so this lands on its last cell.
    drag(cell(0), cell(11));
    // Had the second page stayed, its cell 0 would be empty and the stack would still be in cell 0
    // of the first.
    EXPECT_EQ(layout(), "cell11:123x3");
}

TEST_F(Bag, LongRunsOfRandomDragsNeitherCreateNorLoseAnItem) {
    open({{201, -1},
          {202, -1},
          {203, -1},
          {123, 97},
          {123, 8},
          {121, 3},
          {121, 99},
          {122, 5},
          {120, 1},
          {124, 6},
          {125, 2},
          {125, 40},
          {120, 4},
          {122, 95}},
         2);
    wear(cell(0));
    // Taken after the skin is on. belongings() adds up stacks wherever they lie, so no move, split
    // or merge may change it.
    const Belongings before = belongings();

    // The fixed seed repeats the same drags on each run. The plain remainder is used because the
    // standard distributions may give different numbers from one library to another.
    std::mt19937 dice(7);
    const auto roll = [&dice](int sides) { return static_cast<int>(dice() % static_cast<unsigned>(sides)); };
    const auto somewhere = [&](int spread) {
        // 0 to 11 are cells, 12 to 14 slots including the one not bought, 15 and 16 the hero. 17
        // is the middle of the grid with a reach of 470, so x runs from 10 to 949 and touches both
        // edges.
        const int place = roll(18);
        const Vec2 centre = place < 12   ? cell(place)
                            : place < 15 ? slot(place - 12)
                            : place < 17 ? kWornSkin
                                         : Vec2{480, 245};
        const int reachX = place == 17 ? 470 : spread;
        return centre +
               Vec2{static_cast<float>(roll(2 * reachX) - reachX), static_cast<float>(roll(2 * spread) - spread)};
    };
    std::set<std::string> layouts;
    for (int move = 0; move < 3000; ++move) {
        // Rolled in a statement of its own, since the order in which function arguments are
        // evaluated is not fixed and the sequence of dice would depend on it.
        const Vec2 from = somewhere(50);
        carry(from, somewhere(70));
        if (roll(8) == 0) game->wait(0.6);
        drop();
        settle();
        // A drag that went nowhere is a click, and its popup's buttons are not what is tested here.
        if (countFrames("Destroy.png") > 0) game->tap(480, 40);

        layouts.insert(layout());
        ASSERT_THAT(changesSince(before), IsEmpty()) << "move " << move << ": " << layout();
        const int worn = kWornSkinPlace.getItemID();
        ASSERT_TRUE(worn == ITEM_ID_NONE || shop::isSkin(worn)) << layout();
        ASSERT_EQ(shop::inventory().getEquipSlotItem(2), nullptr) << layout();
        // An emptied slot must hold no stack at all; one with a count of 0 fails here.
        for (const int index : {0, 1}) {
            const ZoItemInventory* stack = shop::inventory().getEquipSlotItem(index);
            ASSERT_TRUE(!stack || (stack->getCount() >= 1 && stack->getCount() <= STACK_LIMIT_EQUIP)) << layout();
        }
    }
    // Without this the test would also pass if every drag were ignored.
    EXPECT_GT(layouts.size(), 300u) << "the drags hardly moved anything";
}

TEST_F(Bag, ANewSlotUnlocksOnceAndOnlyOwnedLevelsCanBeChosen) {
    launch();
    enter(2000);
    // Slot and Tank 2 take 700 and 600 of the 2000 candy; Tank 3 is paid for in coins.
    for (const char* upgrade : {"Slot", "Tank 2", "Tank 3"}) {
        buy(kUpgradeTab, upgrade);
        confirmMessage("MessageBuyOk");
    }
    restock({{123, 1}});
    game->untilFrame("Lock_open.png", 1);
    EXPECT_THAT(game->sounds(), Contains("system_unlock"));
    drag(cell(0), slot(2));
    EXPECT_EQ(layout(), "slot2:123x1");
    EXPECT_EQ(countFrames("Lock.png") + countFrames("Lock_open.png"), 0);

    game->tap(344, 418);
    EXPECT_EQ(countFrames("Profile_level_touch_back.png"), 0);
    // What a row stands for depends on the level chosen at the time: y = 314 gives level 2 at
    // first and level 3 at the end. 418 is the place that opens the list, and tapping it again
    // keeps the level.
    for (const auto& [y, level] : {std::pair{314.0f, 2}, {366.0f, 1}, {418.0f, 1}, {314.0f, 3}}) {
        game->tap(231, 418);
        game->tap(231, y);
        EXPECT_EQ(shop::inventory().getTankPlayLevel(), level);
        EXPECT_EQ(countFrames("Profile_level_pulldown.png"), 0);
    }
}

}  // namespace
}  // namespace nubbo
