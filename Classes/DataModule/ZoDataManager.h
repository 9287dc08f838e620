#pragma once

#include <memory>

namespace nubbo {

class ZoAchieveWrapper;
class ZoChapterWrapper;
class ZoInventoryWrapper;
class ZoItemReferenceWrapper;
class ZoOption;
class ZoShop;

/// Owns the player's four documents and the two that come with the shop pack.
class ZoDataManager {
public:
    /// The first call loads every document. The play manager must have read its stage table by then.
    static ZoDataManager* get();
    static bool exists() { return pDMSingleton != nullptr; }
    static void purge(bool save);
    ~ZoDataManager();

    /// Saves all four as one commit; true when every save made so far is on disk.
    bool savePlayerDocuments();
    /// Reads the item definitions, the inventory and the catalogue again; true when all three could be read.
    bool reloadItemRef();
    /// Reads again each of the player's documents whose file could not be read; true when none of them is left so.
    bool readUnreadDocumentsAgain();

    ZoOption* getOption() const { return option_.get(); }
    ZoChapterWrapper* getChapterWrapper() const { return chapters_.get(); }
    ZoItemReferenceWrapper* getItemReferenceWrapper() const { return itemDefinitions_.get(); }
    ZoShop* getShop() const { return shop_.get(); }
    ZoInventoryWrapper* getInventoryWrapper() const { return inventory_.get(); }
    ZoAchieveWrapper* getAchieveWrapper() const { return achievements_.get(); }

private:
    /// Lets make_unique, but nobody outside, use the constructor.
    struct Key {};

public:
    explicit ZoDataManager(Key);

private:
    static std::unique_ptr<ZoDataManager> pDMSingleton;

    // The catalogue and the inventory point into the item definitions, and so come after them.
    std::unique_ptr<ZoOption> option_;
    std::unique_ptr<ZoChapterWrapper> chapters_;
    std::unique_ptr<ZoItemReferenceWrapper> itemDefinitions_;
    std::unique_ptr<ZoShop> shop_;
    std::unique_ptr<ZoInventoryWrapper> inventory_;
    std::unique_ptr<ZoAchieveWrapper> achievements_;
};

}  // namespace nubbo
