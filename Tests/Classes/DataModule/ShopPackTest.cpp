// The baked shop pack, as the game reads it.
#include "Architect/Widgets.h"
#include "Classes/DataModule/DataTest.h"
#include "Common/ProjectPaths.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "DataModule/Items/ZoItemReferenceWrapper.h"

namespace nubbo {
namespace {

// Tests the packs that the tools produced and not hand-written samples, so a failure here can lie
// in the shop's data as well as in the code.
class ShopPack : public DataTest {
protected:
    void SetUp() override {
        for (const char* file : {kItemDefinitionArchive, kCatalogueArchive, kShopArtArchive}) {
            // Each archive is saved again under the test's private key, in the pack's folder where
            // the game looks for it.
            ASSERT_TRUE(ZoFileUtils::saveAsPrivateZOZ(ZoFileIO::getFullFilePath(kShopPack, file, true),
                                                      read(tools::packsDir() + "/Shop/" + file), kId));
        }
        // The game's item tables were loaded before these files were in place, so they have to be
        // read again.
        ASSERT_TRUE(ZoDataManager::get()->reloadItemRef());
    }
};

TEST_F(ShopPack, APlayerWithNothingCanFinishTheTutorial) {
    const auto gift = std::ranges::find(shop().getUtilItems(), kTutorialShopID, &ZoItemShop::getShopID);
    // Checked first, because the next line dereferences the iterator.
    ASSERT_NE(gift, shop().getUtilItems().end());
    EXPECT_EQ(shop().buy(gift->get(), nullptr, false), ITEM_RESULT_OK);
    EXPECT_NE(inventory().getInventoryItemByIndex(0), nullptr);
}

TEST_F(ShopPack, EveryItemAndUpgradeStepIsOnOffer) {
    for (int id = ITEM_HASTE; id <= ITEM_INVISIBLE; ++id) EXPECT_NE(shop().getUtilItem(id), nullptr) << id;
    for (int id = ITEM_TANK_LV2; id <= ITEM_HP; ++id) EXPECT_NE(shop().getUpgradeItem(id), nullptr) << id;
    for (const int id : {ITEM_EQUIP_SLOT, ITEM_HP}) {
        // Runs from the level that a new player has up to 2. The count must be exactly 1, so a
        // missing step fails and so does a duplicate.
        for (int level = inventory().getUpgradeLevel(id); level <= 2; ++level) {
            const auto isThatStep = [&](const Ref<ZoItemShop>& entry) {
                return entry->getItemIDs()[0] == id && entry->getCount() == level;
            };
            EXPECT_EQ(std::ranges::count_if(shop().getUpgradeItems(), isThatStep), 1) << id << " at " << level;
        }
    }
    EXPECT_EQ(shop().getMiniShopItems().size(), 2u);
    EXPECT_GT(ZoDataManager::get()->getItemReferenceWrapper()->getTagFromItemID(ITEM_REPAIR_LAST), 0);
}

TEST_F(ShopPack, TextsFitTheirBoxesInBothLanguages) {
    const auto expectFit = [](const std::string& text, float size, Size box) {
        // The label shrinks a text that is too big for its box, so an unchanged size means that it
        // fits.
        EXPECT_EQ(make<TtfLabel>(text, kDialogFont, size, box)->getFittedFontSize(), size) << text;
    };
    for (const Language language : {Language::English, Language::Korean}) {
        platform().language = language;
        // The launch reads the shop again in the language just set.
        relaunch();
        for (const auto* list :
             {&shop().getUtilItems(), &shop().getUpgradeItems(), &shop().getSkinItems(), &shop().getCoinItems()}) {
            for (const Ref<ZoItemShop>& entry : *list) {
                expectFit(entry->getName(), 30, {326, 62});
                expectFit(entry->getName(), 36, {432, 50});
                expectFit(entry->getDescription(), 27, {392, 138});
            }
        }
        // An empty list would let the loop below pass without checking a single name.
        ASSERT_FALSE(shop().getMiniShopItems().empty());
        for (const Ref<ZoItemShop>& entry : shop().getMiniShopItems()) expectFit(entry->getName(), 34, {154, 96});
    }
}

}  // namespace
}  // namespace nubbo
