#pragma once

#include <functional>
#include <optional>

#include "Architect/Popups/ConfirmLayer.h"
#include "Network/NetworkCodes.h"

namespace nubbo {

class ProgressBar;

enum ProgressResult : int {
    PROGRESS_DONE = 1,
    PROGRESS_EMPTY_RESPONSE = 2,
    PROGRESS_BAD_BATCH = 3,
    PROGRESS_BAD_RESPONSE = 4,
    PROGRESS_DOWNLOAD_FAILED = 5,
    /// Never reported: the popup stays, and turns into a bar.
    PROGRESS_NEED_UPDATE = 6,
    PROGRESS_FAILED_FIRST_RUN = 7,
    PROGRESS_FAILED_CANNOT_RUN = 8,
    PROGRESS_FAILED_ID_NOT_STORED = 9,
};

/// The tag that a progress popup starts with.
inline constexpr int kProgressLayerTag = 582393;

/// Stands over a screen while a request to the web service runs, then closes and reports how it ended:
///
///     auto popup = ProgressLayer::node();
///     popup->Initialize(true, ProgressLayer::Mode::Spinner, text, this, [this](ProgressResult r) { onEnd(r); });
///     addChild(popup, z);
///     ZoNetworkManager::get()->requestBatch(popup, popup->getSelector(), true);
class ProgressLayer : public ConfirmLayer {
public:
    enum class Mode { Spinner, Bar };
    using Callback = std::function<void(ProgressResult)>;

    static Ref<ProgressLayer> node() { return make<ProgressLayer>(); }
    /// `callback` is called only while `target` exists.
    void Initialize(bool dim, Mode mode, std::string message, Node* target = nullptr, Callback callback = {});

    /// Takes a request's codes. The popup acts on a final one in its next update, never inside this call.
    void progressCallBack(NetworkProgressCode code);
    /// progressCallBack in the form that a request takes. It is safe to call after the popup is gone.
    ProgressSelector getSelector();

    void update(float seconds) override;

private:
    void showSpinner();
    void showBar();

    Weak<Node> target_;
    Callback callback_;
    std::optional<ProgressResult> result_;
    /// Holds the spinner or the bar.
    Node* indicator_ = nullptr;
    ProgressBar* barSprite_ = nullptr;
};

}  // namespace nubbo
