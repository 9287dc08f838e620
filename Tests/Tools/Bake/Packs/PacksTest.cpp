#include <gmock/gmock.h>

#include <filesystem>

#include "Common/ProjectPaths.h"
#include "Common/TempDir.h"
#include "Core/Baker.h"
#include "Core/Files.h"
#include "DataModule/Archive/Archive.h"
#include "Packs/PacksStep.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A run of JSON members without braces: bake() adds them, along with the texts and the offers, so
// a test can append members of its own.
constexpr char kBee[] = R"("id": 202, "type": "skin", "pack": "Bee", "icon": "a.png", "wornIcon": "b.png")";
constexpr char kTexts[] = R"("name": {"en": "Bee", "ko": "벌"}, "description": {"en": "Buzz", "ko": "윙윙"})";

/// The real catalogue without its skins, and a pack that is staged by hand.
class Packs : public testing::Test {
protected:
    Packs() {
        for (const std::string file : {"Shop/Shop.json", "Shop/Utilities.json", "Shop/MiniShop.json"})
            writeFileAtomically(root / "content/" + file, *readFile(tools::contentDir() + "/" + file));
        for (const std::string file : {"Bee/hero.png", "Bee/Gorvane_Quib_Post.png", "Credit/hero.png"})
            writeFileAtomically(root / "out/staging/" + file, "bytes of " + file);
    }

    /// The item stands on line 2 of its file, and the offer on line 3.
    std::string bake(const std::string& item, const std::string& offer) {
        writeFileAtomically(root / "content/Shop/Skins.json",
                            "{\"items\": [\n{" + item + ", " + kTexts + ", \"offers\": [\n{" + offer + "}]}]}");
        // A fresh version on each call makes the step due again, even when the catalogue has not
        // changed.
        const BakeResult result = runBake({{"packs", Stage::Packs, std::to_string(++version), planPacks}},
                                          {.folders = {root / "content", root / "out"}});
        // Only the first error is returned, so a case should break a single rule.
        return result.errors.empty() ? "" : result.errors.front();
    }

    std::string entry(const std::string& path, const std::string& name) const {
        const std::string file = readFile(root / "out/" + path).value_or("");
        const auto directory = nubbo::archive::readHeadersFromZOZ(file, nubbo::archive::kPublicKey);
        const auto* header = directory.find(name);
        // Marker words stand in for content, so a failed comparison tells a name missing from the
        // directory apart from an entry that cannot be read.
        return header ? nubbo::archive::readEntry(file, directory, *header).value_or("damaged") : "absent";
    }

    tools::TempDir root;
    int version = 0;
};

TEST_F(Packs, ASkinIsOneItemAndAFolderAndAlwaysBakesTheSame) {
    const std::string item = std::string(kBee) + R"(, "ability": 18, "value": 3, "ownLooks": true)";
    ASSERT_EQ(bake(item, R"("shopID": 2021, "coins": 5)"), "");
    // The list is exact: hero.png must not lie loose beside the archive that holds it, while the
    // post picture must.
    EXPECT_THAT(listFiles(root / "out", "packs/Bee", ""),
                ElementsAre("packs/Bee/Gorvane_Quib_Post.png", "packs/Bee/skinFile.zoz"));
    EXPECT_EQ(entry("packs/Bee/skinFile.zoz", "hero.png"), "bytes of Bee/hero.png");
    EXPECT_EQ(entry("package/Credit/skinFile.zoz", "hero.png"), "bytes of Credit/hero.png");
    EXPECT_THAT(entry("packs/Shop/shopFile1.zoz", "ZoItemReferenceWrapper.json"), HasSubstr(R"("tag" : 181)"));
    EXPECT_THAT(entry("packs/Shop/shopFile2.zoz", "ZoShop_ko.json"), HasSubstr("윙윙"));

    // The folder is removed and baked anew from the same item and offer, so the bytes compared
    // come from two separate runs.
    const auto first = readFile(root / "out/packs/Shop/shopFile2.zoz");
    std::filesystem::remove_all(root / "out/packs");
    bake(item, R"("shopID": 2021, "coins": 5)");
    EXPECT_EQ(readFile(root / "out/packs/Shop/shopFile2.zoz"), first);
}

TEST_F(Packs, MistakesInTheCatalogueAreToldWithTheirLine) {
    const std::pair<const char*, const char*> offers[] = {
        {R"("shopID": 2021)", "Skins.json:3: an offer needs a price"},
        {R"("shopID": 2021, "candy": 5, "coins": 5)", "Skins.json:3: give \"candy\" or \"coins\""},
        {R"("shopID": 2021, "candy": 5, "sale": 5)", "Skins.json:3: \"sale\" must be from 0 to 4"},
        {R"("shopID": 2021, "candy": 5, "star": 5)", "Skins.json:3: \"star\" has no meaning"},
        {R"("shopID": 2021, "candy": 5, "name": {"en": "Bee"})", "Skins.json:3: \"ko\" is missing"},
        {R"("shopID": 3281, "candy": 5)", "Skins.json:3: \"chance\" is missing"},
        {R"("shopID": 1281, "candy": 5)", "Skins.json:3: this shop id is taken"},
    };
    for (const auto& [offer, error] : offers) EXPECT_THAT(bake(kBee, offer), HasSubstr(error));

    const std::string goodOffer = R"("shopID": 2021, "candy": 5)";
    EXPECT_THAT(bake(R"("id": 202, "type": "skin", "pack": "Wasp", "icon": "a.png", "wornIcon": "b.png")", goodOffer),
                HasSubstr("Skins.json:2: no art is baked for the pack \"Wasp\""));
    // Until now no sheet was staged and the icons passed. With one present they must be among its
    // frames, and this one holds just other.png. It stays in place for the last case below.
    writeFileAtomically(root / "out/staging/Shop/sheet.plist", "<key>other.png</key>");
    EXPECT_THAT(bake(kBee, goodOffer), HasSubstr("has the frame"));
    // A skin whose pack was never drawn lacks its icons too; the pack is named, not an icon. The other files of the
    // catalogue go, since their icons are not in this sheet either.
    std::filesystem::remove(root / "content/Shop/Utilities.json");
    std::filesystem::remove(root / "content/Shop/MiniShop.json");
    EXPECT_THAT(bake(R"("id": 202, "type": "skin", "pack": "Wasp", "icon": "a.png", "wornIcon": "b.png")", goodOffer),
                HasSubstr("no art is baked for the pack \"Wasp\": give it a row in Content/Art/Skins/costumes.inc"));
}

}  // namespace
}  // namespace bake
