#pragma once

#include "Architect/MyMenuLayer.h"

namespace nubbo {

class CreditScene;

/// The two buttons of the credits: back, and a mail to support.
class CreditLayer : public MyMenuLayer {
public:
    static Ref<CreditLayer> node() { return make<CreditLayer>(); }
    virtual void Initialize(CreditScene* scene);

    void setMenuEnabled(bool enabled) override { setButtonsEnabled(enabled); }
    void onBackKey() override;

private:
    void onBackButton();
    void leaveEarly();

    CreditScene* scene_ = nullptr;
};

}  // namespace nubbo
