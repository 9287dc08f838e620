#pragma once

#include <vector>

#include "App/Loading/loaderTextureInfo.h"
#include "Architect/PaddingScene.h"
#include "Menu/Notice/ZoNotice.h"

namespace nubbo {

class NoticeListLayer;
class NoticeMenuLayer;

/// The board of the notices that the title screen fetched. It remembers which of them the player has opened.
class NoticeScene : public PaddingScene {
public:
    static Ref<NoticeScene> node() { return make<NoticeScene>(); }
    NoticeScene();

    static void getAnimCacheTextureList(std::vector<loaderTextureInfo>* list);
    static void makeAnimationCacheWithLoadedTexture();

    const std::vector<ZoNotice>& getNoticeList() const { return notices_; }
    void setNoticeIDSeen(int id);

    void setMenuEnabled(bool enabled) override;

protected:
    void onTransitionFinished() override;
    void onExit() override { saveNoticeIDList(); }

private:
    // A file that is missing or broken counts as an empty list.
    void loadNoticeIDList();
    void loadNoticeList();
    bool saveNoticeIDList() const;
    bool checkNoticeItemNew(int id) const;

    NoticeMenuLayer* menuLayer_ = nullptr;
    NoticeListLayer* listLayer_ = nullptr;
    std::vector<ZoNotice> notices_;
    /// Oldest first, and also of notices that the service has withdrawn.
    std::vector<int> seenIDs_;
};

}  // namespace nubbo
