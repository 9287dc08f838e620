#pragma once

#include <set>

#include "Core/Job.h"
#include "Core/Record.h"

namespace bake {

/// Reads and checks Content/Shop, which Docs/Shop.md describes, and gives the documents that the game reads.
class ShopCatalogue {
public:
    explicit ShopCatalogue(Inputs& inputs);

    const Json::Value& itemDefinitions() const { return definitions_; }
    const Json::Value& shop(const std::string& language) const { return shops_.at(language); }

private:
    void addItem(const Record& item);
    void addOffer(const Record& item, const Json::Value& definition, const Record& offer);
    void checkSkinPack(const Record& item) const;
    void checkFrame(const Record& user, const std::string& frame) const;

    Inputs& inputs_;
    /// The property lists of every sheet that may hold the shop's pictures; empty while it has no sheet of its own.
    std::string sheets_;
    std::set<int> itemIDs_;
    std::set<int> shopIDs_;
    Json::Value definitions_;
    std::map<std::string, Json::Value> shops_;
};

}  // namespace bake
