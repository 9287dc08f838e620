// Fetching packs, one after another and file by file, and single files.
#include <cstdio>
#include <utility>

#include "DataModule/Files/AtomicFile.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "DataModule/Json.h"
#include "DataModule/ZoDataManager.h"
#include "Network/Answers.h"
#include "Network/CCNetwork.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

std::string installedPath(const PatchsetUpdate& pack) {
    return ZoFileIO::getFullFilePath(pack.name, pack.fileList[pack.fileIndex].name, true);
}

/// A file waits here until it is fit to replace the installed one.
std::string downloadPath(const PatchsetUpdate& pack) {
    return installedPath(pack) + ".download";
}

bool installDownload(const PatchsetUpdate& pack) {
    const std::string download = downloadPath(pack);
    const bool isArchive = pack.fileList[pack.fileIndex].name != kPostImageFile;
    const bool fit = !isArchive || ZoFileUtils::convertPublicZOZToPrivateZOZ(download, ZoFileUtils::getPrivateKey());
    if (fit && replaceFile(download, installedPath(pack))) return true;
    std::remove(download.c_str());
    return false;
}

/// If this fails the old version stays, and the next check fetches the pack again.
bool writeVersionFile(PatchsetUpdate& pack) {
    return ZoFileIO::jsonValueToJsonFile(pack.name, kVersionFile, pack.patchsetAnswer);
}

}  // namespace

void ZoNetworkManager::requestRelayPatchset(std::vector<std::string> names, Ref<Object> target,
                                            ProgressSelector selector) {
    beginRequest(std::move(target), std::move(selector));
    startRelay(std::move(names));
}

void ZoNetworkManager::startRelay(std::vector<std::string> names) {
    pendingPatchsets_ = std::move(names);
    pendingIndex_ = 0;
    requestNextPatchset();
}

void ZoNetworkManager::requestNextPatchset() {
    while (relayGoesOn()) {
        const std::string name = pendingPatchsets_[pendingIndex_++];
        if (!name.empty()) return requestPatchset(name, nullptr, nullptr, true);
    }
    endRequest(NET_PROGRESS_DONE);
}

void ZoNetworkManager::requestPatchset(const std::string& name, Ref<Object> target, ProgressSelector selector,
                                       bool relay) {
    if (!relay) beginRequest(std::move(target), std::move(selector));
    if (!isPatchsetName(name)) return endRequest(NET_PROGRESS_INVALID_RESPONSE);

    currentPatchset_ = std::make_unique<PatchsetUpdate>();
    currentPatchset_->name = name;
    ZoFileIO::createDirectory(name);
    // A pack that has lost a file but kept its version would be called current, and never be repaired.
    const int version =
        ZoFileIO::isPatchsetCompleteExist(name) ? ZoFileIO::getVersionFromPatchset(name) : ZoFileIO::kNoVersion;
    fetch(generateURL(URL_PATCHSET, name, static_cast<std::int16_t>(version)), {}, &ZoNetworkManager::patchsetArrived);
}

void ZoNetworkManager::patchsetArrived(const CCNetwork& transfer) {
    if (transfer.getResponse().empty()) return endRequest(NET_PROGRESS_EMPTY_RESPONSE);
    const auto answer = parseSuccess(transfer.getResponse());
    if (!answer) return endRequest(NET_PROGRESS_INVALID_RESPONSE);

    PatchsetUpdate& pack = *currentPatchset_;
    pack.patchsetAnswer = *answer;
    if (json::getString(*answer, "status") == "latest") {
        if (!relayGoesOn()) writeVersionFile(pack);
        return requestNextPatchset();
    }

    pack.fileList = readPatchsetFiles(*answer);
    if (pack.fileList.empty()) return endRequest(NET_PROGRESS_INVALID_RESPONSE);
    if (json::getString(json::getObject(*answer, "patchset"), "name") == kShopPack) hasShopNewItem_ = true;
    notifyCallback(NET_PROGRESS_DOWNLOAD_START);
    contentsNetworkRequest();
}

void ZoNetworkManager::contentsNetworkRequest() {
    const PatchsetUpdate& pack = *currentPatchset_;
    // The fraction counts the file about to be fetched, so the very last one passes 1.
    const float ofPack = static_cast<float>(pack.fileIndex + 1) / static_cast<float>(pack.fileList.size());
    const auto packsBefore = static_cast<float>(pendingIndex_ - 1);
    notifyCallback(isRelay() ? (packsBefore + ofPack) / static_cast<float>(pendingPatchsets_.size()) : ofPack);
    fetch(generateURL(URL_FILE, pack.fileList[pack.fileIndex].url), downloadPath(pack),
          &ZoNetworkManager::contentsArrived);
}

void ZoNetworkManager::contentsArrived(const CCNetwork& transfer) {
    PatchsetUpdate& pack = *currentPatchset_;
    if (!transfer.succeeded() || !installDownload(pack)) return endRequest(NET_PROGRESS_DOWNLOAD_FAILED);
    if (++pack.fileIndex < pack.fileList.size()) return contentsNetworkRequest();
    finishPatchset();
}

void ZoNetworkManager::finishPatchset() {
    // Only now, so that an interrupted update is taken up again by the next check. Until the new version is on the
    // disk the pack is not current, so the update has failed.
    if (!writeVersionFile(*currentPatchset_)) return endRequest(NET_PROGRESS_DOWNLOAD_FAILED);
    if (!isRelay()) notifyCallback(NET_PROGRESS_PATCHSET_DONE);
    if (isRelay() && !relayGoesOn()) ZoDataManager::get()->reloadItemRef();
    requestNextPatchset();
}

void ZoNetworkManager::requestFileDownload(Ref<Object> target, ProgressSelector selector, const std::string& url,
                                           const std::string& dir, const std::string& file) {
    beginRequest(std::move(target), std::move(selector));
    fetch(url.starts_with('/') ? generateURL(URL_FILE, url) : url, ZoFileIO::getFullFilePath(dir, file, true),
          &ZoNetworkManager::fileArrived);
}

void ZoNetworkManager::fileArrived(const CCNetwork& transfer) {
    endRequest(transfer.succeeded() ? NET_PROGRESS_DONE : NET_PROGRESS_DOWNLOAD_FAILED);
}

}  // namespace nubbo
