/*
 * Shows a notice's picture once the popup's transition has finished. A picture missing from the
 * notice directory is first downloaded under a progress popup; then it is decoded and added as an
 * item that can be tapped. One file name, built from the notice id, serves both on disk and as the
 * key in the texture cache.
 */
#include "Architect/Popups/NoticePopupLayer.h"

#include "App/GameManager.h"
#include "App/Logger.h"
#include "App/PlatformHelper.h"
#include "Core/Format.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Graphics/TextureCache.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

constexpr int kCloseZ = 1;
constexpr int kProgressZ = 10;
constexpr int kImageTag = 17;

/// Links come from the service, and must not reach for the device's files or other programs.
bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

void NoticePopupLayer::Initialize(bool dim, int noticeId, std::string imageUrl, std::string linkUrl) {
    ConfirmLayer::Initialize(dim, true);
    // Notice 12 gives notice_12.png. The URL has no part in the name, so once that file is stored,
    // a new address for notice 12 is not fetched.
    imageFile_ = format("notice_%d.png", noticeId);
    imageUrl_ = std::move(imageUrl);
    linkUrl_ = std::move(linkUrl);

    addPicture("Notice/Popup_notice.png", {480, 344});
    addCloseButton({892, 573}, kCloseZ);
}

void NoticePopupLayer::requestContent() {
    if (ZoFileIO::checkFileExist(kNoticeDir, imageFile_, true)) {
        makeContent();
        return;
    }
    auto progress = ProgressLayer::node();
    // This popup is the target, so the callback, which captures `this`, is not called once the
    // notice is gone.
    progress->Initialize(false, ProgressLayer::Mode::Spinner, "", this,
                         [this](ProgressResult result) { contentProgressCallBack(result); });
    addChild(progress, kProgressZ);
    ZoNetworkManager::get()->requestFileDownload(progress, progress->getSelector(), imageUrl_, kNoticeDir, imageFile_);
}

void NoticePopupLayer::contentProgressCallBack(ProgressResult result) {
    if (result == PROGRESS_DONE) {
        makeContent();
    } else {
        // The notice stays open behind the alert, without its picture.
        GameManager::get()->showAlert(systemMessage("MessageServer_Failed_NoticeEventPopup"));
    }
}

void NoticePopupLayer::makeContent() {
    Ref<Texture> texture = TextureCache::get().find(imageFile_);
    if (!texture) {
        // The picture comes from outside, so a bad one is not a hole in the game's own content.
        std::optional<Bytes> bytes = readFile(ZoFileIO::getFullFilePath(kNoticeDir, imageFile_, true));
        // The decoded image serves only as a test and is dropped; the cache gets the bytes
        // themselves. A missing file or bad bytes leave the texture null.
        if (bytes && Image::decode(*bytes)) texture = TextureCache::get().addFromBytes(imageFile_, std::move(*bytes));
    }
    if (!texture) {
        Logger::log("unreadable notice", imageFile_);
        return;
    }

    auto item = ScaledMenuItemImage::itemFromTexture(texture, [this](MenuItem*) { okSelector(); });
    // A download has no half-size variant.
    item->setScale(nodeScale() * artScale());
    item->setTag(kImageTag);
    addMenu(item, {480, 353})->setTag(kImageTag);
}

void NoticePopupLayer::okSelector() {
    // The base method is not called, so a tap sends no answer to a listener.
    if (isWebAddress(linkUrl_)) PlatformHelper::openURL(linkUrl_);
}

}  // namespace nubbo
