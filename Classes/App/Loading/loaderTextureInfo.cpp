/*
 * Looks up a sheet's pixel format when its entry is made.
 */
#include "App/Loading/loaderTextureInfo.h"

#include "App/GameManager.h"

namespace nubbo {

// path is declared before pixelFormat, so it is already set when the lookup reads it.
loaderTextureInfo::loaderTextureInfo(std::string sheet)
    : path(std::move(sheet)), pixelFormat(GameManager::get()->getResourcePixelFormat(path)) {}

}  // namespace nubbo
