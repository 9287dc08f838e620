/*
 * Adds two link buttons that ask GameManager for the address at the moment of the tap, so no
 * address is kept here.
 */
#include "Menu/Notice/NoticeMenuLayer.h"

#include "App/GameManager.h"
#include "App/PlatformHelper.h"

namespace nubbo {

NoticeMenuLayer::NoticeMenuLayer() {
    addButton({"Twitter.png", "Twitter_push.png"}, {696, 573},
              [] { PlatformHelper::openURL(GameManager::get()->getTwitterLinkURL()); });
    addButton({"Facebook.png", "Facebook_push.png"}, {794, 573},
              [] { PlatformHelper::openURL(GameManager::get()->getFacebookLinkURL()); });
}

}  // namespace nubbo
