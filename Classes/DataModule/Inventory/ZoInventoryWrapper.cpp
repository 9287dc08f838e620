// Coins, repairs, the worn skin, and finding room for what is bought.
#include "DataModule/Inventory/ZoInventoryWrapper.h"

#include <random>

#include "Core/Format.h"
#include "DataModule/Archive/PackFiles.h"
#include "DataModule/Counting.h"
#include "DataModule/Items/ZoItemReferenceWrapper.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

/// 128 bits, as many as an install's id has.
constexpr int kRequestNameWords = 4;

std::string makeRequestName() {
    std::random_device source;
    std::string name;
    for (int word = 0; word < kRequestNameWords; ++word) name += format("%08x", source());
    return name;
}

}  // namespace

int CoinSpend::requestType() const {
    return kind == Kind::Purchase ? COIN_REQUEST_SPEND : COIN_REQUEST_UNLOCK;
}

bool CoinSpend::isAnsweredBy(const Event& event) const {
    const bool answer = event.type == E_EVENT_COIN_SUCCESS || event.type == E_EVENT_COIN_FAILED ||
                        event.type == E_EVENT_COIN_NOT_ENOUGH;
    return answer && event.intParam[0] == requestType();
}

bool CoinSpend::isSamePaymentAs(const CoinSpend& other) const {
    return kind == other.kind && subject == other.subject && price == other.price;
}

int ZoInventoryWrapper::getTotalCoinCount(EventListener* listener) {
    if (!coinFetched_) {
        ZoNetworkManager::get()->addListener(this);
        ZoNetworkManager::get()->requestCoinStuff(COIN_REQUEST_BALANCE, listener);
    }
    return coin_;
}

void ZoInventoryWrapper::setCoin(int balance) {
    coin_ = std::max(balance, 0);
    coinFetched_ = true;
}

void ZoInventoryWrapper::resetCoin() {
    coin_ = 0;
    coinFetched_ = false;
}

void ZoInventoryWrapper::onEvent(const Event& event) {
    if (event.type == E_EVENT_COIN_SUCCESS) setCoin(clampToInt(event.intParam[1]));

    // The answer to a spend of this run ends it. This document hears it before the payer, who saves the goods, and
    // this with them; nothing is saved when nothing was bought. A spend sent again is its sender's to settle.
    if (!pendingSpend_ || pendingSpend_->resent || !pendingSpend_->isAnsweredBy(event)) return;
    // Without a word from the service (a timeout, a dropped connection) the spend may have been made all the same.
    // It stays as it was saved, and is sent again under its name when the shop or the selection opens next.
    if (event.type == E_EVENT_COIN_FAILED && event.strParam[0].empty()) return;
    pendingSpend_.reset();
    if (event.type != E_EVENT_COIN_SUCCESS) save();
}

SpendRequest ZoInventoryWrapper::requestCoinSpend(CoinSpend spend, EventListener* listener) {
    if (!maySpend(spend)) return SpendRequest::Refused;
    // Asked for again, the unsettled spend goes under its old name: the service makes it at most once. It is then
    // settled by its answer, like a new one.
    if (pendingSpend_) {
        pendingSpend_->resent = false;
    } else {
        spend.request = makeRequestName();
        pendingSpend_ = std::move(spend);
        // Coins spent without a record of it on disk would be lost to a game that ends before the answer.
        if (!save()) {
            // The save that failed is held, to be written later: it is brought up to date without the spend, which is
            // never sent and must not be sent again by a later launch.
            pendingSpend_.reset();
            save();
            return SpendRequest::NotSaved;
        }
    }
    sendPendingSpend(listener);
    return SpendRequest::Sent;
}

bool ZoInventoryWrapper::resendPendingSpend(EventListener* listener) {
    if (!pendingSpend_ || pendingSpend_->resent) return false;
    pendingSpend_->resent = true;
    sendPendingSpend(listener);
    return true;
}

void ZoInventoryWrapper::sendPendingSpend(EventListener* listener) {
    // Listening before the caller, this document knows the new balance by the time the caller hears of it.
    ZoNetworkManager::get()->addListener(this);
    ZoNetworkManager::get()->requestCoinStuff(pendingSpend_->requestType(), listener,
                                              std::to_string(pendingSpend_->price), pendingSpend_->request);
}

bool ZoInventoryWrapper::useRepair() {
    if (!checkUseRepair()) return false;
    --repairCount_;
    return true;
}

void ZoInventoryWrapper::increaseRepairCount(int count) {
    repairCount_ = saturatingAdd(repairCount_, count);
}

const ZoItemReference* ZoInventoryWrapper::equipSkinReference() const {
    return equipSkin_ ? equipSkin_->getReference() : nullptr;
}

int ZoInventoryWrapper::getEquipSkinItemID() const {
    return equipSkin_ ? equipSkin_->getItemID() : ITEM_ID_NONE;
}

std::string ZoInventoryWrapper::getEquipSkinPack() const {
    const ZoItemReference* skin = equipSkinReference();
    return skin ? skin->getIngameData() : kDefaultSkinPack;
}

bool ZoInventoryWrapper::equipSkinHasOwnLooks() const {
    const ZoItemReference* skin = equipSkinReference();
    return skin && skin->getTag() % 10 == 1;
}

SkinAbility ZoInventoryWrapper::getEquipSkinSpecialAbilID() const {
    const ZoItemReference* skin = equipSkinReference();
    return skin ? static_cast<SkinAbility>(skin->getTag() / 10 % 100) : SKIN_ABILITY_NONE;
}

float ZoInventoryWrapper::getEquipSkinSpecialAbilValue() const {
    const ZoItemReference* skin = equipSkinReference();
    return skin ? skin->getSkinSpecial() : -1;
}

ZoItemInventory ZoInventoryWrapper::makeStack(int id, int count) const {
    ZoItemInventory stack;
    stack.setItemID(id);
    stack.setCount(count);
    stack.setReference(itemDefinitions_.getItemReference(id));
    return stack;
}

bool ZoInventoryWrapper::isInventoryAffordToItem(int id, int count) const {
    return getInventoryEmptySlotCount() > 0 ||
           (id <= ITEM_SKIN_BASE && getInventoryDistributableSlotCount(id) >= count);
}

bool ZoInventoryWrapper::isInventoryAffordToItems(std::span<const int> ids, int count) const {
    if (ids.empty()) return false;
    int freeSlots = getInventoryEmptySlotCount();
    for (const int id : ids) {
        const ItemType type = itemDefinitions_.getTypeIDFromItemID(id);
        if (isRepairPack(id) || type == ITEM_TYPE_NO_SLOT) return true;
        if (type != ITEM_TYPE_SKIN && type != ITEM_TYPE_UTIL) continue;
        if (type == ITEM_TYPE_SKIN && !isOwnItem(id)) --freeSlots;
        // The shop sells skins with a count of -1, which asks for no second slot here.
        if (getInventoryDistributableSlotCount(id) < count) --freeSlots;
        if (freeSlots < 0) return false;
    }
    return true;
}

bool ZoInventoryWrapper::storeNewItemInInven(int id, int count, bool counted) {
    if (counted) {
        checkUtilItemBuyCount(id, count);
        checkSkinItemBuy(id);
    }
    if (itemDefinitions_.getTypeIDFromItemID(id) == ITEM_TYPE_SKIN && isOwnItem(id)) return true;

    // Exactly 0: a skin's -1 still needs its stack.
    const int rest = distributeItemToInven(id, count);
    if (rest == 0) return true;
    ZoItemInventory* stack = makeNewEmptyItemInInven();
    if (stack) *stack = makeStack(id, rest);
    return stack != nullptr;
}

bool ZoInventoryWrapper::isOwnItem(int id) const {
    const auto holds = [id](const ItemSlot& slot) { return slot && slot->getItemID() == id; };
    const auto pageHolds = [&holds](const ZoPage& page) { return std::ranges::any_of(page.getItems(), holds); };
    return holds(equipSkin_) || std::ranges::any_of(equipSlots_, holds) ||
           std::ranges::any_of(inventory_.getPages(), pageHolds);
}

int ZoInventoryWrapper::getTotalSkinCount() const {
    int count = equipSkin_ ? 1 : 0;
    for (const ZoPage& page : inventory_.getPages())
        for (const ItemSlot& stack : page.getItems())
            if (stack && stack->getItemID() > ITEM_SKIN_BASE) ++count;
    return count;
}

void ZoInventoryWrapper::setItemUnLocked(int id) {
    if (!getItemUnLocked(id)) unlockedItemIDs_.push_back(id);
}

bool ZoInventoryWrapper::getItemUnLocked(int id) const {
    return std::ranges::find(unlockedItemIDs_, id) != unlockedItemIDs_.end();
}

}  // namespace nubbo
