#include "DataModule/Achievements/AchieveBanner.h"

#include "Architect/Widgets.h"

namespace nubbo {

Node* makeAchievePopup(Node* scene, const ZoAchieve& achievement) {
    constexpr int kBannerZ = 100;
    const std::string folder = "Achievement/";

    ScaledSprite* banner = on(scene).addPicture(folder + "Achievement_popup.png", {10, 630}, kBannerZ);
    banner->setAnchor({0, 1});
    inside(banner).addPicture(folder + achievement.iconFile, {53, 53});
    inside(banner).addText(achievement.name, {228, 53}, {.size = 28, .box = {256, 70}, .align = TextAlign::Left});
    return banner;
}

}  // namespace nubbo
