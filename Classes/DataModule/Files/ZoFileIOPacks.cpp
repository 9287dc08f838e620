// Content packs: their versions, the built-in skins, and the sprite sheets inside them.
#include <zlib.h>

#include <cstdint>
#include <cstdio>

#include "App/GameManager.h"
#include "App/Logger.h"
#include "Core/Report.h"
#include "DataModule/Archive/ZipHeader.h"
#include "DataModule/Files/AtomicFile.h"
#include "DataModule/Files/ZoFileIO.h"
#include "DataModule/Files/ZoFileUtils.h"
#include "DataModule/Json.h"
#include "Files/PropertyList.h"
#include "Graphics/SpriteFrameCache.h"
#include "Graphics/TextureCache.h"

namespace nubbo {
namespace {

std::string readFromPackage(const std::string& pack, const std::string& file) {
    const std::string path = pack + "/" + file;
    std::string bytes = readTextFile(path).value_or("");
    if (bytes.empty()) reportMissing("file", path);
    return bytes;
}

/// A copy that is there already may be bound to an earlier id, so it is always made again.
bool copySkinArchive(const std::string& pack, const std::string& logLabel) {
    ZoFileIO::createDirectory(pack);
    std::string bytes = readFromPackage(pack, kSkinArchive);
    if (bytes.empty()) return false;
    if (ZoFileUtils::saveAsPrivateZOZ(ZoFileIO::getPatchsetArchivePath(pack), std::move(bytes),
                                      ZoFileUtils::getPrivateKey()))
        return true;
    Logger::log(logLabel + " convert ERROR");
    return false;
}

/// The skins that ship in the package, and how each is made from it.
struct BuiltInSkin {
    const char* pack;
    bool hasPostImage;
    bool (*make)();
};

constexpr BuiltInSkin kBuiltInSkins[] = {
    {kDefaultSkinPack, true, &ZoFileIO::copyDefaultSkin},
    {kCreditSkinPack, false, &ZoFileIO::copyCreditSkin},
};

/// No service knows the built-in skins, so the version file that a sheet or particles failing to load leaves in their
/// folder can only mean that they are to be made again.
bool isMarkedForRemaking(const BuiltInSkin& skin) {
    return ZoFileIO::checkFileExist(skin.pack, kVersionFile, true) &&
           ZoFileIO::getVersionFromPatchset(skin.pack) == ZoFileIO::kNoVersion;
}

/// An archive that is cut short, or bound to another key, has a header block that does not read as a whole. Damage
/// inside an entry shows only when the entry is read, and then marks the pack. Only the trailer, the header block and
/// the bytes that mask it are read.
bool readsWhole(const std::string& archivePath, const std::string& key) {
    const engine::FilePieces file(archivePath);
    const auto readAt = [&file](std::size_t at, std::size_t count) { return file.read(at, count); };
    return file.size() > 0 && archive::fillsItsFile(archive::readHeadersFromZOZ(file.size(), readAt, key), file.size());
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return number;
}

/// Whether a picture's file is a whole PNG: its signature, a header chunk that matches its checksum, and chunks that
/// follow one another to an end chunk at the very end of the file. The pixels are not decoded.
bool isWholePng(const std::string& path) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kChunkHead = 8;
    constexpr std::size_t kChecksumSize = 4;
    constexpr std::size_t kHeaderLength = 13;
    const engine::FilePieces file(path);
    if (file.read(0, kSignature.size()) != kSignature) return false;

    const auto header = file.read(kSignature.size(), kChunkHead + kHeaderLength + kChecksumSize);
    if (!header || bigEndianAt(*header, 0) != kHeaderLength || header->substr(4, 4) != "IHDR") return false;
    const auto checked = reinterpret_cast<const Bytef*>(header->data() + 4);
    if (crc32(0, checked, 4 + kHeaderLength) != bigEndianAt(*header, kChunkHead + kHeaderLength)) return false;

    for (std::size_t at = kSignature.size();;) {
        const auto head = file.read(at, kChunkHead);
        if (!head || bigEndianAt(*head, 0) > file.size()) return false;
        const std::size_t next = at + kChunkHead + bigEndianAt(*head, 0) + kChecksumSize;
        if (head->substr(4) == "IEND") return next == file.size();
        at = next;
    }
}

bool needsRemaking(const BuiltInSkin& skin, const std::string& key) {
    if (isMarkedForRemaking(skin)) return true;
    if (skin.hasPostImage && !isWholePng(ZoFileIO::getFullFilePath(skin.pack, kPostImageFile, true))) return true;
    return !readsWhole(ZoFileIO::getPatchsetArchivePath(skin.pack), key);
}

std::string textureEntryOf(const PropertyList& sheet, const std::string& plistEntry) {
    const std::string named = sheet["metadata"]["textureFileName"].asString();
    return named.empty() ? plistEntry.substr(0, plistEntry.rfind('.')) + ".png" : named;
}

/// A texture's key is its archive's path, a slash, and the name of its entry.
std::optional<Bytes> readTextureEntry(const std::string& key, const std::string& privateKey) {
    const std::size_t slash = key.rfind('/');
    const auto entry = ZoFileUtils::getFileDataFromZOZ(key.substr(0, slash), key.substr(slash + 1), privateKey);
    if (!entry) return std::nullopt;
    return Bytes(entry->begin(), entry->end());
}

std::optional<Bytes> readTextureEntry(const std::string& key) {
    return readTextureEntry(key, ZoFileUtils::getPrivateKey());
}

/// How far a sheet from a pack's archive got.
enum class SheetLoad { Unread, Read, Added };

SheetLoad addSheetFromArchive(const std::string& archivePath, const std::string& plistEntry) {
    const auto text = ZoFileUtils::getFileDataFromZOZ(archivePath, plistEntry);
    const auto sheet = text ? PropertyList::parse(asBytes(*text)) : std::nullopt;
    if (!sheet) return SheetLoad::Unread;

    const Ref<Texture> texture = ZoFileIO::addTextureWithZOZ(archivePath, textureEntryOf(*sheet, plistEntry),
                                                             GameManager::get()->getResourcePixelFormat(plistEntry));
    return texture && SpriteFrameCache::get().addSheet(*sheet, texture) ? SheetLoad::Added : SheetLoad::Read;
}

}  // namespace

Ref<Texture> ZoFileIO::addTextureWithZOZ(const std::string& archivePath, const std::string& entry, PixelFormat format) {
    // After a lost context the cache reads the entry again.
    TextureCache::get().setArchiveReader([](const std::string& key) { return readTextureEntry(key); });
    return TextureCache::get().addFromArchive(archivePath + "/" + entry, format);
}

void ZoFileIO::prepareSpriteFramesWithZOZ(const std::string& patchset, const std::string& plistEntry) {
    // The sheet's picture is named after it; were it not, the head start would go unused and do no harm.
    const std::string texture = plistEntry.substr(0, plistEntry.rfind('.')) + ".png";
    // The loader thread must not read the key itself: the game may change it meanwhile.
    TextureCache::get().prepareFromArchive(getPatchsetArchivePath(patchset) + "/" + texture,
                                           GameManager::get()->getResourcePixelFormat(plistEntry),
                                           [privateKey = ZoFileUtils::getPrivateKey()](const std::string& key) {
                                               return readTextureEntry(key, privateKey);
                                           });
}

bool ZoFileIO::isPatchsetCompleteExist(const std::string& name) {
    const auto has = [&name](const char* file) { return checkFileExist(name, file, true); };
    if (name == kShopPack) return has(kItemDefinitionArchive) && has(kCatalogueArchive) && has(kShopArtArchive);
    return has(kSkinArchive) && has(kPostImageFile);
}

int ZoFileIO::getVersionFromPatchset(const std::string& name) {
    Json::Value file;
    jsonValueFromJsonFile(name, kVersionFile, file, true);
    return static_cast<std::int16_t>(json::getInt(json::member(file, "patchset"), "latest_version", kNoVersion));
}

void ZoFileIO::setVersionOfPatchset(const std::string& name, int version) {
    Json::Value file;
    jsonValueFromJsonFile(name, kVersionFile, file, true);
    if (!file.isObject()) file = Json::Value();

    // The service may answer 0 in place of a pack's description; that stays, and reads as no version.
    Json::Value& patchset = file["patchset"];
    if (json::toInt(patchset) != 0) {
        if (!patchset.isObject()) patchset = Json::Value();
        patchset["latest_version"] = version;
    }
    jsonValueToJsonFile(name, kVersionFile, file);
}

bool ZoFileIO::copyDefaultSkin() {
    if (!copySkinArchive(kDefaultSkinPack, "copyDefaultSkin")) return false;
    const std::string image = readFromPackage(kDefaultSkinPack, kPostImageFile);
    if (image.empty() || !writeFileAtomically(getFullFilePath(kDefaultSkinPack, kPostImageFile, true), image))
        return false;
    Logger::log("copyDefaultSkin DONE");
    return true;
}

bool ZoFileIO::copyCreditSkin() {
    if (!copySkinArchive(kCreditSkinPack, "copyCreditSkin")) return false;
    Logger::log("copyCreditSkin DONE");
    return true;
}

void ZoFileIO::mendBuiltInSkins(const std::string& id) {
    if (id.empty()) return;
    for (const BuiltInSkin& skin : kBuiltInSkins) {
        if (!needsRemaking(skin, id)) continue;
        const bool made = skin.make();
        Logger::log(made ? "built-in skin made again" : "built-in skin cannot be made again", skin.pack);
        // Should the mark stay, the next launch makes the pack once more, which does no harm.
        if (made) std::remove(getFullFilePath(skin.pack, kVersionFile, true).c_str());
    }
}

bool ZoFileIO::addSpriteFramesWithFile(const std::string& plist) {
    Logger::log("addSpriteFrame", plist);
    return SpriteFrameCache::get().addSheet(plist, GameManager::get()->getResourcePixelFormat(plist));
}

void ZoFileIO::addSpriteFramesWithZOZ(const std::string& patchset, const std::string& plistEntry) {
    const std::string archivePath = getPatchsetArchivePath(patchset);
    const SheetLoad load = addSheetFromArchive(archivePath, plistEntry);
    if (load != SheetLoad::Added) {
        reportMissing("sheet", patchset + "/" + plistEntry);
        setVersionOfPatchset(patchset, kNoVersion);
    }
    // The line tells that the sheet itself was read, whether or not its picture was.
    if (load != SheetLoad::Unread) Logger::log("addSpriteFrameZOZ", archivePath);
}

std::string ZoFileIO::getPatchsetArchivePath(const std::string& patchset) {
    return getFullFilePath(patchset, patchset == kShopPack ? kShopArtArchive : kSkinArchive, true);
}

}  // namespace nubbo
