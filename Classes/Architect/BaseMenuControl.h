#pragma once

#include "App/Prelude.h"

namespace nubbo {

enum RequestResultId : int { REQUEST_TWITTER_POST = 100, REQUEST_FACEBOOK_POST = 101 };

/// What every screen and menu layer offers to popups and to the game manager.
class BaseMenuControl {
public:
    /// Switches the touches of this screen's menus and child layers.
    virtual void setMenuEnabled(bool /*enabled*/) {}
    /// A post to a social network has ended.
    virtual void onRequestResult(RequestResultId /*requestId*/, bool /*ok*/) {}

protected:
    ~BaseMenuControl() = default;
};

}  // namespace nubbo
