/*
 * Builds the item definitions and one shop document per language from the shop's sources. The
 * constructor does all the work: it reads the index, adds each item with its offers, and last
 * checks that the entries the game counts on are there. The rows themselves come from ShopRows;
 * what is checked here needs a wider view, such as ids that must be unique, frames that must be in
 * a sheet and skins that must have art.
 */
#include "Packs/ShopCatalogue.h"

#include <algorithm>

#include "DataModule/Archive/PackFiles.h"
#include "Packs/ShopRows.h"

namespace bake {
namespace {

using namespace nubbo;

constexpr char kIndexFile[] = "Shop/Shop.json";

// Inserts before the first dot, so "hat.png" becomes "hat_small.png". Without a dot, find() gives
// npos, and min() moves the insertion to the end.
std::string smallVariant(std::string frame) {
    return frame.insert(std::min(frame.find('.'), frame.size()), "_small");
}

std::string readSheets(Inputs& inputs) {
    std::vector<std::string> paths = inputs.listBaked(std::string("staging/") + kShopPack, ".plist");
    // With no sheet of its own the shop's art is not there to check against, and an empty result
    // makes checkFrame() accept any frame.
    if (paths.empty()) return {};
    for (const std::string& path : inputs.listBaked("package/UI", ".plist")) paths.push_back(path);
    std::string sheets;
    for (const std::string& path : paths) sheets += inputs.readBaked(path);
    return sheets;
}

}  // namespace

ShopCatalogue::ShopCatalogue(Inputs& inputs) : inputs_(inputs), sheets_(readSheets(inputs)) {
    const Record index = Record::parse(kIndexFile, inputs.read(kIndexFile));
    index.allowOnly({"salePercent"});
    // A salePercent of 15 is stored as 0.15, the same in every language.
    for (const char* language : kLanguages) shops_[language]["saleFreq"] = index.integer("salePercent", 0, 100) / 100.0;

    for (const std::string& file : inputs.list("Shop", ".json")) {
        // The index lies in the same folder but holds no items.
        if (file == kIndexFile) continue;
        const Record source = Record::parse(file, inputs.read(file));
        source.allowOnly({"items"});
        for (const Record& item : source.records("items")) addItem(item);
    }

    // These checks wait until all files are read, as any of them may hold the entry.
    if (!shopIDs_.contains(kTutorialShopID))
        index.fail("the shop tutorial needs an offer with the shop id " + std::to_string(kTutorialShopID));
    // The range also covers ids that the game can do without, so only utility items and
    // ITEM_REPAIR_LAST are demanded.
    for (int id = ITEM_HASTE; id <= ITEM_REPAIR_LAST; ++id)
        if (!itemIDs_.contains(id) && (isUtilItem(id) || id == ITEM_REPAIR_LAST))
            index.fail("the game needs a definition of item " + std::to_string(id));
}

void ShopCatalogue::addItem(const Record& item) {
    const Json::Value definition = definitionRow(item);
    if (!itemIDs_.insert(definition["itemID"].asInt()).second) item.fail("this item id is taken");
    // A skin without its pack also lacks its icons, and the pack is what to mend.
    if (definition["typeID"] == ITEM_TYPE_SKIN) checkSkinPack(item);
    checkFrame(item, definition["invenIconFile"].asString());
    if (definition["typeID"] == ITEM_TYPE_SKIN) checkFrame(item, definition["skinEquipIconFile"].asString());
    definitions_["itemDefinition"].append(definition);
    for (const Record& offer : item.records("offers")) addOffer(item, definition, offer);
}

void ShopCatalogue::addOffer(const Record& item, const Json::Value& definition, const Record& offer) {
    Json::Value row = offerRow(item, definition, offer);
    // The set is shared by all items, so two offers clash even when they belong to different ones.
    if (!shopIDs_.insert(row["shopID"].asInt()).second) offer.fail("this shop id is taken");
    const std::string icon = row["shopIconFile"].asString();
    checkFrame(offer, icon);
    // A minishop offer needs only the full-size icon.
    if (definition["typeID"] != ITEM_TYPE_MINISHOP) checkFrame(offer, smallVariant(icon));

    for (const char* language : kLanguages) {
        // The row is reused for each language: these two texts are overwritten, and append()
        // stores a copy.
        for (const char* key : {"name", "description"}) row[key] = offerText(item, offer, key, language);
        shops_[language]["shopItem"].append(row);
    }
}

void ShopCatalogue::checkSkinPack(const Record& item) const {
    const std::string pack = item.text("pack");
    // These packs have jobs or places of their own, so their names are refused even though art may
    // be staged for them.
    if (pack == kShopPack || pack == kDefaultSkinPack || pack == kCreditSkinPack)
        item.fail("the pack \"" + pack + "\" cannot be downloaded as a skin");
    if (inputs_.listBaked("staging/" + pack).empty()) {
        item.fail("no art is baked for the pack \"" + pack + "\": give it a row in Content/Art/Skins/costumes.inc");
    }
}

void ShopCatalogue::checkFrame(const Record& user, const std::string& frame) const {
    // Searching for the whole key element keeps "hat.png" from matching inside "redhat.png".
    if (!sheets_.empty() && sheets_.find("<key>" + frame + "</key>") == std::string::npos)
        user.fail("neither the shop pack nor a sheet in UI/ has the frame \"" + frame + '"');
}

}  // namespace bake
