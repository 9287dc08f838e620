/*
 * Builds a small world for the shop tests and plays in it. launch() writes packs, item definitions
 * and a catalogue into a temporary folder, then starts a service process and a game that both work
 * from them; enter() goes on to the shop scene. From there the helpers act through touches, while
 * belongings(), changesSince() and fillBag() go straight to the shop's data in this process. One
 * of the two launch methods has to come first, since neither game nor service exists before it,
 * and the helpers that look at the scene need the shop to be running.
 */
#include "Classes/Shop/ShopTest.h"

#include <filesystem>

#include "Common/ProjectPaths.h"
#include "Core/Format.h"
#include "DataModule/Archive/PackFiles.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "DataModule/Json.h"
#include "Scene/Director.h"
#include "Shop/ShopScene.h"
#include "Text/Label.h"

namespace nubbo {
namespace {

namespace fs = std::filesystem;

// click(), carry() and drop() share this finger, so drop() releases whatever the others pressed. A
// test that presses a finger itself and ends with drop() must use the same number.
constexpr int kFinger = 1;

// Buy types: 20 candy, 21 coins, 23 event. Locks: 0 stars, 1 chapter. Unlocks: 10 candy, 11 coins.
constexpr char kRows[] = R"(
{"name": "Magnets", "shopID": 1, "itemID": 123, "count": 5, "buyType": 20, "buyPrice": 500, "salePrice": 300},
{"name": "Clouds", "shopID": 2, "itemID": 122, "count": 2, "buyType": 21, "buyPrice": 3},
{"name": "Repairs", "shopID": 3, "itemID": 126, "count": 10, "buyType": 20, "buyPrice": 400},
{"name": "Coin repairs", "shopID": 4, "itemID": 127, "count": 30, "buyType": 21, "buyPrice": 4},
{"name": "Too many repairs", "shopID": 5, "itemID": 127, "count": 990, "buyType": 21, "buyPrice": 1},
{"name": "Dear", "shopID": 6, "itemID": 120, "count": 1, "buyType": 21, "buyPrice": 101},
{"name": "Tank 2", "shopID": 10, "itemID": 140, "count": 1, "buyType": 20, "buyPrice": 600},
{"name": "Tank 3", "shopID": 11, "itemID": 141, "count": 1, "buyType": 21, "buyPrice": 5},
{"name": "Slot", "shopID": 12, "itemID": 146, "count": 1, "buyType": 20, "buyPrice": 700},
{"name": "Candy lock", "shopID": 13, "itemID": 142, "count": 1, "buyType": 20, "buyPrice": 10,
 "lockType": 0, "lockValue": 5, "unlockType": 10, "unlockPrice": 250},
{"name": "Coin lock", "shopID": 14, "itemID": 144, "count": 1, "buyType": 20, "buyPrice": 10,
 "lockType": 1, "lockValue": 1, "unlockType": 11, "unlockPrice": 7},
{"name": "Firm lock", "shopID": 15, "itemID": 148, "count": 0, "buyType": 20, "buyPrice": 10,
 "lockType": 1, "lockValue": 1},
{"name": "Candy skin", "shopID": 20, "itemID": 201, "count": -1, "buyType": 20, "buyPrice": 800, "salePrice": 450},
{"name": "Coin skin", "shopID": 21, "itemID": 202, "count": -1, "buyType": 21, "buyPrice": 6},
{"name": "Event skin", "shopID": 22, "itemID": 203, "count": -1, "buyType": 23},
{"name": "Hostile skin", "shopID": 23, "itemID": 204, "count": -1, "buyType": 20},
{"name": "Lucky egg", "shopID": 3281, "itemID": 228, "count": -1, "buyType": 20, "buyPrice": 900, "tag": 1000},
{"name": "Empty egg", "shopID": 3291, "itemID": 229, "count": -1, "buyType": 21, "buyPrice": 8, "tag": 0},
{"name": "Pouch", "shopID": 30, "itemID": 601, "count": 1000, "buyType": 21, "buyPrice": 9})";

// Each of these gets a definition and a pack folder. A skin added to the catalogue rows has to be
// added here too.
constexpr int kSkins[] = {201, 202, 203, 204, 228, 229};

std::string makeDefinitions() {
    std::string rows = R"({"itemID": 601, "typeID": 113}, {"itemID": 610, "typeID": 114})";
    // Every row from here on brings its own leading comma, as the text already begins with two
    // rows.
    for (int id = ITEM_HASTE; id <= ITEM_REPAIR_LAST; ++id)
        rows += format(R"(,{"itemID": %d, "typeID": 110, "invenIconFile": "Item_magnet.png"})", id);
    for (int id = ITEM_TANK_LV2; id <= ITEM_HP; ++id) rows += format(R"(,{"itemID": %d, "typeID": 111})", id);
    for (const int id : kSkins) {
        // The ingameData of a skin names its pack folder, "Skin201" for 201, and must match the
        // folder that launch() makes. 204 names the saves' folder instead.
        rows += format(R"(,{"itemID": %d, "typeID": 112, "invenIconFile": "Egg_crow.png", "tag": 0,
                            "skinEquipIconFile": "Egg_dino.png", "ingameData": "%s"})",
                       id, id == 204 ? "../Nubbo/Data" : format("Skin%d", id).c_str());
    }
    return R"({"itemDefinition": [)" + rows + "]}";
}

std::string makeCatalogue(const std::string& moreRows) {
    Json::Value catalogue;
    // The comma goes in only when there are extra rows, so moreRows must be bare objects with no
    // comma at the end.
    catalogue["shopItem"] = json::parse("[" + moreRows + (moreRows.empty() ? "" : ",") + kRows + "]").value();
    // All rows share one icon, which also replaces any that a test's own row names.
    for (Json::Value& row : catalogue["shopItem"]) row["shopIconFile"] = "Item_heal.png";
    return json::toCompactText(catalogue);
}

/// Under the empty key, an archive's private form is its public one.
void publish(const std::string& file, const std::string& entry, std::string text) {
    ASSERT_TRUE(ZoFileUtils::saveStringToZip(file, entry, "", text));
}

// Searches depth first for an exact match and returns the first one, or null. The starting node
// itself is not compared.
Label* findLabel(const Node& node, const std::string& text) {
    for (const Ref<Node>& child : node.getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child.get()); label && label->getText() == text) return label;
        if (Label* found = findLabel(*child, text)) return found;
    }
    return nullptr;
}

ShopScene& scene() {
    // The cast to a reference throws if another kind of scene is running.
    return dynamic_cast<ShopScene&>(*Director::get().getRunningScene());
}

}  // namespace

void ShopTest::launch(tools::DriveOptions options, const std::string& moreRows) {
    const std::string packs = workshop_ / "packs/";
    // A test may launch several times, once per case, and each launch must start without the
    // folders of the last. The service's database lies outside this folder and is kept.
    fs::remove_all(packs);
    fs::create_directories(packs + kShopPack);
    fs::copy(tools::packsDir() + "/Shop/" + kShopArtArchive, packs + kShopPack);
    publish(packs + "Shop/" + kItemDefinitionArchive, kItemDefinitionEntry, makeDefinitions());
    // The catalogue is written for one language only, the one the game is about to start in.
    publish(packs + "Shop/" + kCatalogueArchive,
            options.language == Language::Korean ? "ZoShop_ko.json" : "ZoShop_en.json", makeCatalogue(moreRows));
    for (const int id : kSkins) {
        const std::string pack = packs + format("Skin%d/", id);
        fs::create_directory(pack);
        publish(pack + kSkinArchive, "art", "a costume");
        fs::copy(tools::packageDir() + "/NubboNkd/" + kPostImageFile, pack);
    }
    start(std::move(options), packs);
}

void ShopTest::launchShipped(tools::DriveOptions options) {
    start(std::move(options), tools::packsDir());
}

void ShopTest::start(tools::DriveOptions options, const std::string& packs) {
    // The old game goes first, so that it never runs on while its service is replaced. The new
    // service must be up before the game, because its address is part of the game's options.
    game.reset();
    packs_ = packs;
    service_.emplace(workshop_ / "service.db", std::vector<std::string>{"--packs", packs});
    options.service = service_->address();
    game.emplace(options);
    game->prepare();
}

void ShopTest::stopService() {
    if (!service_) return;
    // Read while the service still exists: an address ending in ":8123" gives "8123". A second
    // call returns early and keeps the port.
    port_ = service_->address().substr(service_->address().rfind(':') + 1);
    service_.reset();
}

void ShopTest::restartService() {
    // The same port keeps the address that the running game was given valid. Call it only after
    // stopService(), which fills in port_.
    service_.emplace(workshop_ / "service.db", std::vector<std::string>{"--packs", packs_, "--port", port_});
}

void ShopTest::enter(int candy) {
    // The tutorial flag and the candy are set and saved before the scene opens, so a later kill
    // comes back to this state and not to an earlier one.
    shop::progress().setShopTutorialDone();
    shop::progress().increaseCandy(candy);
    shop::saveGoodsAndPrice();
    showShop();
}

void ShopTest::showShop() {
    game->screen(SCENE_SHOP);
    settle();
}

void ShopTest::killAndReturn() {
    game->kill();
    game->relaunch();
    showShop();
}

void ShopTest::grantSkin(const std::string& pack) {
    // Works on the database of the running service, but with the packs that launch() wrote, so it
    // does not go with launchShipped(). Waiting for the exit makes sure the grant is done before
    // the test goes on.
    tools::ChildProcess grant({tools::programPath("nubbo-service"), "--db", workshop_ / "service.db", "--packs",
                               workshop_ / "packs", "--grant-skin", pack, "--to", "everyone"});
    ASSERT_EQ(grant.wait(), 0);
}

void ShopTest::click(Vec2 at) {
    game->down(kFinger, at.x, at.y);
    game->wait(0.2);
    drop();
}

void ShopTest::carry(Vec2 from, Vec2 to) {
    game->down(kFinger, from.x, from.y);
    // The short hold is what makes this a drag of the item; a finger that moves at once swipes the
    // page.
    game->wait(0.1);
    game->move(kFinger, to.x, to.y);
    game->step();
}

void ShopTest::drop() {
    game->up(kFinger);
    game->step();
}

void ShopTest::drag(Vec2 from, Vec2 to) {
    carry(from, to);
    drop();
}

void ShopTest::tapRow(const std::string& name) {
    constexpr int kMostDrags = 40;
    const Label* label = findLabel(scene(), name);
    if (!label) throw tools::DriveError("no row is called " + name);
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // The label's place is in window pixels and touches are in design units, so it is
        // converted, and anew after each drag.
        const float y = windowToDesign(label->localToWindow(label->getContentSize().centre())).y;
        if (y > 135 && y < 460) return game->tap(500, y);
        // The row is outside the band from 135 to 460 here, so comparing with 295 only tells on
        // which side. A row at y = 50 makes the finger go up by 150, which would bring it to about
        // 200, where it can be tapped.
        drag({500, 295}, {500, y < 295 ? 445.0f : 145.0f});
    }
    throw tools::DriveError("the list does not scroll to " + name);
}

void ShopTest::buy(Vec2 tab, const std::string& name) {
    tap(tab);
    tapRow(name);
    game->tapFrame("Ok.png");
}

void ShopTest::confirm(const std::string& text) {
    // The purchase popup has an Ok.png as well, so the text is awaited first to press the right
    // one.
    game->untilText(text, 5);
    game->tapFrame("Ok.png");
}

void ShopTest::settle() {
    game->until(
        "the popups to close", [] { return !scene().isDialogOpen(); }, 5);
}

long ShopTest::countFrames(const std::string& name) const {
    return std::ranges::count(game->frames(), name);
}

bool ShopTest::shows(const std::string& text) const {
    return std::ranges::count(game->texts(), text) > 0;
}

ShopTest::Belongings ShopTest::belongings() {
    ZoInventoryWrapper& bag = shop::inventory();
    Belongings all{{"candy", shop::progress().getTotalCandyCount()},
                   {"coins", bag.getTotalCoinCount(nullptr)},
                   {"repairs", bag.getRepairCount()}};
    for (int id = ITEM_TANK_LV2; id <= ITEM_HP; ++id) {
        if (bag.getItemUnLocked(id)) all[format("unlocked %d", id)] = 1;
    }
    for (const int id : {ITEM_TANK_LV2, ITEM_ROCKET_LV2, ITEM_VISION_LV2, ITEM_EQUIP_SLOT, ITEM_INVEN_PAGE, ITEM_HP}) {
        all[format("upgrade %d", id)] = bag.getUpgradeLevel(id);
    }
    const auto add = [&all](const ZoItemInventory* stack) {
        // Slots, cells and the worn skin add to one total per item: 5 in a slot and 15 in a cell
        // give 20. A skin's -1 becomes 1.
        if (stack) all[format("item %d", stack->getItemID())] += std::abs(stack->getCount());
    };
    add(bag.getEquipSkin());
    for (int index = 0; index < kEquipSlotCount; ++index) add(bag.getEquipSlotItem(index));
    for (int index = 0; index < bag.getInventorySlotCount(); ++index) add(bag.getInventoryItemByIndex(index));
    return all;
}

ShopTest::Belongings ShopTest::changesSince(const Belongings& before) {
    Belongings changes = belongings();
    // A name that is no longer there starts from 0, so 3 of an item that has gone shows as -3.
    // Names that are new keep their full count.
    for (const auto& [name, count] : before) changes[name] -= count;
    std::erase_if(changes, [](const auto& change) { return change.second == 0; });
    return changes;
}

void ShopTest::fillBag(const std::vector<std::pair<int, int>>& stacks) {
    ZoInventoryWrapper& bag = shop::inventory();
    // Everything is emptied first, so the new stacks take the cells from 0 on in the order given.
    // There must be no more of them than the bag has cells.
    bag.setEquipSkin(nullptr);
    for (int index = 0; index < kEquipSlotCount; ++index) bag.destroyItem(INVEN_AREA_EQUIP, index);
    for (int index = 0; index < bag.getInventorySlotCount(); ++index) bag.destroyItem(INVEN_AREA_INVEN, index);
    for (const auto& [id, count] : stacks) {
        ZoItemInventory* stack = bag.makeNewEmptyItemInInven();
        stack->setItemID(id);
        stack->setCount(count);
        // Ties the stack to its definition, so the ID has to be one that the loaded definitions
        // contain.
        stack->setReference(shop::findDefinition(id));
    }
}

}  // namespace nubbo
