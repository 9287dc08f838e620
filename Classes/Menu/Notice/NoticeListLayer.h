#pragma once

#include "Menu/Board/BoardListLayer.h"

namespace nubbo {

class NoticeScene;
struct ZoNotice;

/// A row for each notice, in the service's order. A tap opens it.
class NoticeListLayer : public BoardListLayer {
public:
    static Ref<NoticeListLayer> node() { return make<NoticeListLayer>(); }
    NoticeListLayer();
    void Initialize(NoticeScene* scene);

    void setMenuEnabled(bool enabled) override;

private:
    void makeNoticeList();
    Ref<CCScrollLayerButton> makeNoticeListItem(const ZoNotice& notice);
    void menuSelector(const ZoNotice& notice);

    NoticeScene* scene_ = nullptr;
};

}  // namespace nubbo
