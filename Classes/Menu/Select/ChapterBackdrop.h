#pragma once

#include "Architect/Widgets/ScaledSprite.h"

namespace nubbo {

/// The picture of a chapter's place, which fades over to another's.
class ChapterBackdrop : public Node {
public:
    explicit ChapterBackdrop(int chapter);

    void changeBackground(int chapter);

private:
    /// The back is stretched over the window; the front keeps its shape.
    struct Picture {
        ScaledSprite* back;
        ScaledSprite* front;

        void load(int chapter) const;
    };

    Picture addPicture();

    Picture shown_;
    Picture spare_;
};

}  // namespace nubbo
