/*
 * Reads the item definitions from the shop pack into one list, which the lookups by id search from
 * the front. A pointer from getItemReference() leads into that list's storage, so clear() and each
 * successful load() invalidate it.
 */
#include "DataModule/Items/ZoItemReferenceWrapper.h"

#include "DataModule/Counting.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Json.h"
#include "Network/Answers.h"

namespace nubbo {
namespace {

ZoItemReference readDefinition(const Json::Value& row) {
    ZoItemReference item;
    item.setItemID(cutTo16Bits(json::getInt(row, "itemID", ITEM_ID_NONE)));
    item.setTypeID(static_cast<ItemType>(cutTo16Bits(json::getInt(row, "typeID", ITEM_TYPE_NONE))));
    item.setInvenIconFile(json::getString(row, "invenIconFile"));
    item.setSkinEquipIconFile(json::getString(row, "skinEquipIconFile"));
    item.setIngameData(json::getString(row, "ingameData"));
    // The fallback is the new record's own default, so a row without the key keeps -1.
    item.setTag(json::getInt(row, "tag", item.getTag()));
    item.setSkinSpecial(json::getFloat(row, "skinSpecial", item.getSkinSpecial()));
    return item;
}

}  // namespace

ZoItemReferenceWrapper::ZoItemReferenceWrapper() : ZoWrapper(kShopPack, kItemDefinitionArchive, kItemDefinitionEntry) {
    // The result is ignored: without a readable pack the list stays empty, and each lookup gives
    // its answer for an unknown id.
    load();
}

bool ZoItemReferenceWrapper::load() {
    Json::Value document;
    if (!readPackDocument(document)) return false;
    const Json::Value& rows = json::getArray(document, "itemDefinition");
    if (rows.isNull()) return false;
    // Cleared only once the new rows are in hand, so a failed read leaves the old definitions and
    // the pointers to them intact.
    clear();
    for (const Json::Value& row : rows) {
        ZoItemReference item = readDefinition(row);
        // A skin's pack becomes a folder's name, which must not lead out of the packs or into the saves.
        if (item.getIngameData().empty() || isPatchsetName(item.getIngameData()))
            definitions_.push_back(std::move(item));
    }
    return true;
}

const ZoItemReference* ZoItemReferenceWrapper::getItemReference(int id) const {
    // Of two rows with the same id, the earlier one answers.
    const auto found = std::ranges::find(definitions_, id, &ZoItemReference::getItemID);
    return found == definitions_.end() ? nullptr : &*found;
}

ItemType ZoItemReferenceWrapper::getTypeIDFromItemID(int id) const {
    const ZoItemReference* item = getItemReference(id);
    return item ? item->getTypeID() : ITEM_TYPE_NONE;
}

int ZoItemReferenceWrapper::getTagFromItemID(int id) const {
    const ZoItemReference* item = getItemReference(id);
    return item ? cutTo16Bits(item->getTag()) : -1;
}

}  // namespace nubbo
