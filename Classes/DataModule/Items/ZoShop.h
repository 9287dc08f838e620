#pragma once

#include <vector>

#include "Architect/Event.h"
#include "DataModule/Items/ZoItemShop.h"
#include "DataModule/ZoWrapper.h"

namespace nubbo {

class ZoItemReferenceWrapper;

/// The shop's catalogue, which comes with the shop pack, and the act of buying from it.
/// Buying saves nothing: the caller saves the progress and the inventory afterwards.
class ZoShop final : public ZoWrapper, public EventListener {
public:
    using Entries = std::vector<Ref<ZoItemShop>>;

    explicit ZoShop(const ZoItemReferenceWrapper& itemDefinitions);

    bool load() override;
    /// Downloaded content is never written: always false.
    bool save() override { return false; }
    void clear() override;

    const Entries& getUtilItems() const { return utilItems_; }
    const Entries& getSkinItems() const { return skinItems_; }
    const Entries& getUpgradeItems() const { return upgradeItems_; }
    const Entries& getCoinItems() const { return coinItems_; }
    const Entries& getMiniShopItems() const { return miniShopItems_; }

    /// The list's first entry that sells this item and no other, or null.
    ZoItemShop* getUtilItem(int id) const { return findSoleOffer(utilItems_, id); }
    ZoItemShop* getSkinItem(int id) const { return findSoleOffer(skinItems_, id); }
    ZoItemShop* getUpgradeItem(int id) const { return findSoleOffer(upgradeItems_, id); }
    ZoItemShop* getCoinItem(int id) const { return findSoleOffer(coinItems_, id); }
    ZoItemShop* getMiniShopItem(int id) const { return findSoleOffer(miniShopItems_, id); }

    /// In any list; null when none has that shop id.
    ZoItemShop* findEntry(int shopID) const;

    /// The chance, from 0 to 1, of a surprise sale.
    float getSaleFreq() const { return saleFreq_; }

    /// Takes the price and delivers. After ITEM_RESULT_PENDING the listener hears the web service's answer.
    ItemResult buy(ZoItemShop* entry, EventListener* listener, bool onSale);
    /// Delivers an entry that has been paid for.
    ItemResult onBuySuccess(const ZoItemShop& entry);
    void onEvent(const Event& event) override;

private:
    static constexpr float kDefaultSaleFreq = 0.2f;

    static ZoItemShop* findSoleOffer(const Entries& entries, int id);
    Entries* listFor(ItemType type);
    void awaitAnswerFor(ZoItemShop& entry);
    ItemResult deliver(const ZoItemShop& entry, int id);

    const ZoItemReferenceWrapper& itemDefinitions_;
    Entries utilItems_;
    Entries skinItems_;
    Entries upgradeItems_;
    Entries coinItems_;
    Entries miniShopItems_;
    float saleFreq_ = kDefaultSaleFreq;
    Ref<ZoItemShop> pendingEntry_;
};

}  // namespace nubbo
