#pragma once

#include <string_view>
#include <vector>

#include "Text/Label.h"
#include "Text/TextLayout.h"

namespace engine {

class Texture;
class TrueTypeFont;

/// Text in a TrueType font, drawn at the resolution it has on the screen however the node is scaled.
class TtfLabel : public Label {
public:
    /// Without a box the content is as large as the text. With one the content is the box: the text wraps inside it,
    /// and shrinks when it would not fit. A box of height 0 wraps, and is as tall as the text.
    TtfLabel(std::string_view text, std::string_view fontFile, float fontSize, Size box = {},
             TextAlign align = TextAlign::Centre);
    ~TtfLabel() override;

    /// Centre at first.
    void setVerticalAlign(VerticalAlign align);

    bool hasFont() const override { return font_ != nullptr; }
    /// The font size after shrinking.
    float getFittedFontSize() const { return layout_.fontSize; }
    int getLineCount() const { return layout_.lineCount; }

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    /// A glyph's picture, placed in the pixels it was rasterised in.
    struct Piece {
        Ref<Texture> texture;
        Rect source;
        Rect place;
    };

    void layOut() final;
    float chooseRasterScale(float screenScale);
    void rasterise(float scale);

    Ref<TrueTypeFont> font_;
    TextStyle style_;
    TextLayout layout_;
    std::vector<Piece> pieces_;
    /// Pixels of the pieces for each unit of the content; 0 while they are out of date.
    float rasterScale_ = 0;
    float lastScreenScale_ = 0;
};

}  // namespace engine
