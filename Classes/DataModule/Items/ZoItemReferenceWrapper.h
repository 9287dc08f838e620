#pragma once

#include <vector>

#include "DataModule/Items/ZoItem.h"
#include "DataModule/ZoWrapper.h"

namespace nubbo {

/// The item definitions, which come with the shop pack. Empty until that has been downloaded.
class ZoItemReferenceWrapper final : public ZoWrapper {
public:
    ZoItemReferenceWrapper();

    bool load() override;
    /// Downloaded content is never written: always false.
    bool save() override { return false; }
    void clear() override { definitions_.clear(); }

    /// Null, ITEM_TYPE_NONE and -1 for an id without a definition.
    const ZoItemReference* getItemReference(int id) const;
    ItemType getTypeIDFromItemID(int id) const;
    int getTagFromItemID(int id) const;

private:
    std::vector<ZoItemReference> definitions_;
};

}  // namespace nubbo
