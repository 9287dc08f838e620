#pragma once

#include "Architect/Popups/ProgressLayer.h"

namespace nubbo {

/// One notice of the web service: a picture, downloaded once, that opens the notice's link when it is tapped.
class NoticePopupLayer : public ConfirmLayer {
public:
    static Ref<NoticePopupLayer> node() { return make<NoticePopupLayer>(); }
    /// An empty `linkUrl` means no link.
    void Initialize(bool dim, int noticeId, std::string imageUrl, std::string linkUrl);

    /// Opens the link; the popup stays.
    void okSelector() override;

protected:
    void onTransitionFinished() override {
        ConfirmLayer::onTransitionFinished();
        requestContent();
    }

private:
    void requestContent();
    void contentProgressCallBack(ProgressResult result);
    void makeContent();

    std::string imageFile_;
    std::string imageUrl_;
    std::string linkUrl_;
};

}  // namespace nubbo
