/*
 * Adds, removes and prepares sprite sheets, turning each path into the device's variant before it
 * reaches a cache. Preparing only starts the work ahead of time; addSheet must still follow to put
 * the frames in.
 */
#include "App/Loading/Sheets.h"

#include "App/GameManager.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Files/PropertyList.h"
#include "Graphics/AnimationCache.h"
#include "Graphics/SpriteFrameCache.h"
#include "Graphics/TextureCache.h"

namespace nubbo {
namespace {

constexpr AnimationRow kSpinner{kSpinnerAnimation, "Progress_circle_%02d.png", 8, 0.05f};

}  // namespace

bool addSheet(const std::string& plist) {
    return ZoFileIO::addSpriteFramesWithFile(GameManager::getResourceFileName(plist));
}

void removeSheet(const std::string& plist) {
    const std::string picture = sheetTexturePath(plist);
    // The frames are found by their texture, so they must go before the texture leaves its cache.
    SpriteFrameCache::get().removeFramesOf(TextureCache::get().find(picture));
    TextureCache::get().remove(picture);
}

std::string sheetTexturePath(const std::string& plist) {
    const std::string variant = GameManager::getResourceFileName(plist);
    // Only the last extension is replaced, so a variant "UI/a.b.plist" gives "UI/a.b.png".
    return variant.substr(0, variant.rfind('.')) + ".png";
}

void prepareSheet(const std::string& plist) {
    PropertyList::loadAhead(GameManager::getResourceFileName(plist));
    TextureCache::get().prepare(sheetTexturePath(plist),
                                GameManager::get()->getResourcePixelFormat(GameManager::getResourceFileName(plist)));
}

void preparePicture(const std::string& file) {
    const std::string variant = GameManager::getResourceFileName(file);
    TextureCache::get().prepare(variant, GameManager::get()->getResourcePixelFormat(variant));
}

void prepareSystemSheet() {
    if (!AnimationCache::get().contains(kSpinnerAnimation)) prepareSheet(kSystemSheet);
}

bool ensureSystemSheet() {
    // The caches are emptied together, so the animation stands for the sheet as well.
    if (AnimationCache::get().contains(kSpinnerAnimation)) return true;
    if (!addSheet(kSystemSheet)) return false;
    // Registered only once the sheet is in, since its presence is what later calls take as proof
    // of the sheet.
    AnimationCache::get().add(kSpinner);
    return true;
}

}  // namespace nubbo
