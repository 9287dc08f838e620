/*
 * Loads the picture of the equipped skin pack and hands it to the chosen network's connector.
 */
#include "App/SkinPost.h"

#include "App/SNSConnector.h"
#include "Core/Report.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Inventory/ZoInventoryWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Graphics/Image.h"

namespace nubbo {

void postSkinPicture(SNSType network, const std::string& text, bool reward) {
    const std::string pack = ZoDataManager::get()->getInventoryWrapper()->getEquipSkinPack();
    const std::optional<Image> picture = Image::load(ZoFileIO::getFullFilePath(pack, kPostImageFile, true));
    if (!picture) return reportMissing("post picture", pack);
    // The picture dies when this function returns, which is fine because postWall() copies it if
    // the post must wait for a login.
    GameManager::get()->getSNS(network)->postWall(text, &*picture, reward);
}

}  // namespace nubbo
