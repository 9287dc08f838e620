/*
 * Builds the one game manager and answers questions about texts, file variants, pixel formats and
 * links. The constructor works in a fixed order: the install's id becomes the archive key, the
 * player's documents are settled and bound to that id, and then the tables are read from JSON
 * files. Later lookups use those tables, the language and the low-resolution flag.
 */
#include "App/GameManager.h"

#include "App/Analytics.h"
#include "App/Logger.h"
#include "App/PlatformHelper.h"
#include "App/SNSConnector.h"
#include "BuildSettings.h"
#include "Core/Report.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "DataModule/Json.h"
#include "DataModule/PlayerDocuments.h"
#include "DataModule/SaveFailures.h"
#include "Files/Files.h"
#include "Graphics/GraphicsTypes.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

constexpr int kKoreanBannerId = 1;
constexpr int kOtherBannerId = 2;

std::unique_ptr<GameManager> pSingleton;

/// A null value when the file is missing or is not JSON.
Json::Value readDataFile(const std::string& path) {
    return json::parse(readTextFile(path).value_or("")).value_or(Json::Value());
}

/// The members of a JSON object that `read` can make something of.
template <class T>
std::map<std::string, T> readTable(const std::string& path, std::optional<T> (*read)(const Json::Value&)) {
    std::map<std::string, T> table;
    const Json::Value object = readDataFile(path);
    if (!object.isObject()) return table;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (auto value = read(*member)) table.emplace(member.name(), std::move(*value));
    }
    return table;
}

/// The id opens the wallet and the saved games, so the log learns only whether there is one.
void logUniqueID(const std::string& id) {
    Logger::log("uniqueID", id.empty() ? "(none)" : "********");
}

// The suffix goes in before the first dot: "data/SystemMessages.json" with "_ko" becomes
// "data/SystemMessages_ko.json". A path without a dot, or one that already holds the suffix
// anywhere, comes back unchanged.
std::string withVariant(std::string path, std::string_view suffix) {
    const size_t dot = path.find('.');
    if (dot != path.npos && path.find(suffix) == path.npos) path.insert(dot, suffix);
    return path;
}

}  // namespace

GameManager* GameManager::get() {
    // The pointer is set only after the constructor has returned, so nothing that the constructor
    // runs may call get(): it would find null and start building a second manager.
    if (!pSingleton) pSingleton = std::make_unique<GameManager>(Key{});
    return pSingleton.get();
}

void GameManager::purge() {
    pSingleton.reset();
}

// The order of the connectors has to follow SNSType, whose values getSNS() uses as indexes.
GameManager::GameManager(Key)
    : metrics_(Director::get().getWindowSize(), isLowResolution),
      currentLanguage_(platform().language),
      sns_{std::make_unique<SNSConnectorFacebook>(), std::make_unique<SNSConnectorTwitter>()} {
    // The id comes first because it sets the private key that device-bound archives need.
    setUniqueID(PlatformHelper::getUniqueID());
    logUniqueID(getUniqueID());
    // Set before the documents are settled, so that one found unreadable there already holds the
    // game.
    setUnreadableDocumentListener([this](const std::string& archive) { stopForUnreadableSaves(archive); });
    settlePlayerDocuments();
    bindPlayerDocumentsSavedBeforeTheID(uniqueID_);
    ZoFileIO::mendBuiltInSkins(uniqueID_);
    Logger::log("GameManager, scale", metrics_.nodeScaleStandard);

    loadResourcePixelFormat();
    loadSystemMessages();
    loadTips();

    isShopTutorialIng = false;
    idAD = isKorean() ? kKoreanBannerId : kOtherBannerId;
    Analytics::initGlobal();
    PlatformHelper::initADBanner(idAD, metrics_.padding.y / 2);
}

GameManager::~GameManager() {
    // The listener captured `this` and must not outlive it.
    setUnreadableDocumentListener(nullptr);
}

void GameManager::loadResourcePixelFormat() {
    resourceFormats_ = readTable("data/ResourceFormat.json", json::toInt);
}

void GameManager::loadSystemMessages() {
    systemMessages_ = readTable(getTextFileName("data/SystemMessages.json"), json::toString);
}

void GameManager::loadTips() {
    tips_ = TipBook(readDataFile(getTextFileName("Tip/Tip.json")));
}

std::string GameManager::getResourceFileName(std::string path) {
    return isLowResolution ? withVariant(std::move(path), "_3GS") : path;
}

std::string GameManager::getTextFileName(std::string path) const {
    // Every language but Korean, Japanese included, reads the "_en" files.
    return withVariant(std::move(path), isKorean() ? "_ko" : "_en");
}

PixelFormat GameManager::getResourcePixelFormat(const std::string& path) const {
    // The table is keyed by bare file name: "a/b.png" is looked up as "b.png". Without a slash,
    // npos + 1 wraps to 0 and the whole path is the key.
    const auto entry = resourceFormats_.find(path.substr(path.rfind('/') + 1));
    const bool reduced = entry != resourceFormats_.end() && entry->second == static_cast<int>(PixelFormat::RGBA4444);
    return reduced ? PixelFormat::RGBA4444 : PixelFormat::RGBA8888;
}

std::string GameManager::getSystemMessage(const std::string& key) const {
    if (const auto entry = systemMessages_.find(key); entry != systemMessages_.end()) return entry->second;
    reportMissing("message", key);
    return {};
}

void GameManager::setUniqueID(std::string id) {
    logUniqueID(id);
    uniqueID_ = std::move(id);
    // Reads the member, since `id` has been moved from.
    ZoFileUtils::setPrivateKey(uniqueID_);
}

std::string GameManager::getMailAddress() const {
    if (currentLanguage_ == Language::Japanese) return build::kMailAddressJapanese;
    return isKorean() ? build::kMailAddressKorean : build::kMailAddress;
}

std::string GameManager::getDownloadLinkURL() const {
    return build::kDownloadUrl;
}

std::string GameManager::getTwitterLinkURL() const {
    return build::kTwitterUrl;
}

std::string GameManager::getFacebookLinkURL() const {
    return isKorean() ? build::kFacebookUrlKorean : build::kFacebookUrl;
}

std::string GameManager::getFiveStarURL() const {
    return build::kStoreUrl;
}

std::string GameManager::getLumetADURL() const {
    return build::kLumetUrl;
}

}  // namespace nubbo
