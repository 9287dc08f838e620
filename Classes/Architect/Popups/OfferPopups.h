// The dialogs that make the player an offer. They answer like any alert with OK and Cancel.
#pragma once

#include "Architect/Popups/ConfirmLayer.h"

namespace nubbo {

enum UpgradeSuggestion : int;

/// Records a refusal with the analytics; an acceptance is the listener's to record.
class OfferLayer : public ConfirmLayer {
public:
    bool removeLayer() override;

protected:
    OfferLayer(const char* refusalGroup, const char* refusalAction)
        : refusalGroup_(refusalGroup), refusalAction_(refusalAction) {}

private:
    const char* refusalGroup_;
    const char* refusalAction_;
};

class SurpriseSaleLayer : public OfferLayer {
public:
    SurpriseSaleLayer() : OfferLayer("promote", "sale_reject") {}
    static Ref<SurpriseSaleLayer> node() { return make<SurpriseSaleLayer>(); }
    void Initialize(bool dim, int tag, EventListener* listener, UserData userData = 0);
};

class UpgradePopupLayer : public OfferLayer {
public:
    UpgradePopupLayer() : OfferLayer("promote", "upg_reject") {}
    static Ref<UpgradePopupLayer> node() { return make<UpgradePopupLayer>(); }
    /// The suggestion is also the tag of the answer.
    void Initialize(bool dim, UpgradeSuggestion suggestion, EventListener* listener, UserData userData = 0);
};

class FiveStarPopupLayer : public OfferLayer {
public:
    FiveStarPopupLayer() : OfferLayer("fivestar", "fivestar_reject") {}
    static Ref<FiveStarPopupLayer> node() { return make<FiveStarPopupLayer>(); }
    void Initialize(bool dim, int tag, EventListener* listener, UserData userData = 0);
};

}  // namespace nubbo
