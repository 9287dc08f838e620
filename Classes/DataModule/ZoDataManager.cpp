/*
 * Builds the documents on the first `get()`, hands out that one instance, and saves, rereads or
 * drops them together. After `purge` the next `get()` builds and loads everything anew.
 */
#include "DataModule/ZoDataManager.h"

#include "DataModule/Achievements/ZoAchieveWrapper.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/Items/ZoItemReferenceWrapper.h"
#include "DataModule/Items/ZoShop.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoOption.h"

namespace nubbo {

std::unique_ptr<ZoDataManager> ZoDataManager::pDMSingleton;

// Members are initialised in the order of their declaration, so `itemDefinitions_` exists when the
// shop and the inventory are given it.
ZoDataManager::ZoDataManager(Key)
    : option_(std::make_unique<ZoOption>()),
      chapters_(std::make_unique<ZoChapterWrapper>()),
      itemDefinitions_(std::make_unique<ZoItemReferenceWrapper>()),
      shop_(std::make_unique<ZoShop>(*itemDefinitions_)),
      inventory_(std::make_unique<ZoInventoryWrapper>(*itemDefinitions_)),
      achievements_(std::make_unique<ZoAchieveWrapper>()) {}

ZoDataManager::~ZoDataManager() {
    // The catalogue and the inventory point into the item definitions, and so go before them.
    inventory_.reset();
    shop_.reset();
    itemDefinitions_.reset();
    chapters_.reset();
    option_.reset();
    achievements_.reset();
}

ZoDataManager* ZoDataManager::get() {
    // `pDMSingleton` is set only after the constructor returns, so a document that called `get()`
    // while loading would recurse.
    if (!pDMSingleton) pDMSingleton = std::make_unique<ZoDataManager>(Key());
    return pDMSingleton.get();
}

void ZoDataManager::purge(bool save) {
    if (pDMSingleton && save) pDMSingleton->savePlayerDocuments();
    pDMSingleton.reset();
}

bool ZoDataManager::savePlayerDocuments() {
    return ZoWrapper::saveEach({option_.get(), chapters_.get(), inventory_.get(), achievements_.get()});
}

bool ZoDataManager::readUnreadDocumentsAgain() {
    bool read = true;
    // Every one of them, so that one try reads all that can be read.
    for (ZoWrapper* document :
         std::initializer_list<ZoWrapper*>{option_.get(), chapters_.get(), inventory_.get(), achievements_.get()}) {
        // The call stands left of `&&`, which would skip it after the first failure.
        read = document->readAgainIfUnread() && read;
    }
    return read;
}

bool ZoDataManager::reloadItemRef() {
    // The definitions come first, because the other two point into them; `&=` still runs the rest
    // after one has failed.
    bool loaded = itemDefinitions_->reload();
    loaded &= inventory_->reload();
    loaded &= shop_->reload();
    return loaded;
}

}  // namespace nubbo
