#pragma once

#include <functional>
#include <string>

#include "App/Loading/AnimOwners.h"
#include "Core/Ref.h"

namespace nubbo {

/// Loads one owner's textures in the background, and then lets it build its animations. It is used once, and keeps
/// itself alive until it has reported.
class AnimCaheLoader : public Object {
public:
    /// `missing` is empty, or names a file that could not be read; the animations were not built then.
    using Callback = std::function<void(const std::string& missing)>;

    /// Reports exactly once, perhaps from inside this call.
    void loadAnimCache(const AnimOwnerHooks& owner, AnimOptions options, Callback callback);

private:
    std::vector<loaderTextureInfo> getTexturePathList() const;
    void addTextureLoadingThread(const loaderTextureInfo& entry);
    void onTextureLoadingThreadDone();

    AnimOwnerHooks owner_{};
    AnimOptions options_;
    Callback callback_;
    int pending_ = 0;
    std::string missing_;
};

}  // namespace nubbo
