#include "App/Loading/AnimCaheLoader.h"

#include "App/GameManager.h"
#include "App/Loading/Sheets.h"
#include "Core/Report.h"
#include "Files/PropertyList.h"
#include "Graphics/TextureCache.h"

namespace nubbo {

void AnimCaheLoader::loadAnimCache(const AnimOwnerHooks& owner, AnimOptions options, Callback callback) {
    owner_ = owner;
    options_ = options;
    callback_ = std::move(callback);

    // The asking counts as a request itself, so that a texture that is ready at once cannot end the loading early.
    pending_ = 1;
    for (const loaderTextureInfo& entry : getTexturePathList()) addTextureLoadingThread(entry);
    onTextureLoadingThreadDone();
}

std::vector<loaderTextureInfo> AnimCaheLoader::getTexturePathList() const {
    std::vector<loaderTextureInfo> textures;
    owner_.list(&textures, options_);
    return textures;
}

void AnimCaheLoader::addTextureLoadingThread(const loaderTextureInfo& entry) {
    if (entry.loaded) return;

    if (const std::string sheet = GameManager::getResourceFileName(entry.path); !fileExists(sheet)) {
        reportMissing("sheet", sheet);
        missing_ = sheet;
        return;
    }
    ++pending_;
    // The owner adds the frames once every texture is in, from the list parsed meanwhile.
    PropertyList::loadAhead(GameManager::getResourceFileName(entry.path));
    const std::string path = sheetTexturePath(entry.path);
    TextureCache::get().loadAsync(path, entry.pixelFormat, [self = Ref(this), path](const Texture* texture) {
        if (!texture) self->missing_ = path;
        self->onTextureLoadingThreadDone();
    });
}

void AnimCaheLoader::onTextureLoadingThreadDone() {
    if (--pending_ > 0) return;
    if (missing_.empty()) owner_.build(options_);
    if (callback_) callback_(missing_);
}

}  // namespace nubbo
