#pragma once

#include <string_view>
#include <vector>

#include "Text/Label.h"

namespace engine {

class BitmapFont;

/// Text put together from the pictures of a ".fnt" font. Its content is as large as the text; lines start at the left.
class BitmapLabel : public Label {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile);
    ~BitmapLabel() override;

    bool hasFont() const override { return font_ != nullptr; }

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    struct Piece {
        Rect source;
        Rect place;
    };

    void layOut() final;

    Ref<BitmapFont> font_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
