// Labels that fit themselves to the device. Their sizes are in design pixels; an inner label is the child of
// something that is scaled already.
#pragma once

#include "App/ScreenMetrics.h"
#include "Text/BitmapLabel.h"
#include "Text/TtfLabel.h"

namespace nubbo {

template <class EngineLabel>
class ScaledLabel : public EngineLabel {
public:
    template <class... Arguments>
    explicit ScaledLabel(bool inner, const Arguments&... arguments) : EngineLabel(arguments...), isInner_(inner) {
        this->setScale(inner ? artScale() : artScale() * nodeScale());
    }

    /// Changes how the label is placed, not its scale.
    void setIsInner(bool inner) { isInner_ = inner; }
    /// Takes a point of the design canvas or, for an inner label, of its parent's full-size picture.
    void setScaledPositionInPixels(Vec2 point) { this->setPosition(isInner_ ? toInner(point) : designToWindow(point)); }

private:
    bool isInner_;
};

class ScaledBMLabel : public ScaledLabel<BitmapLabel> {
public:
    using ScaledLabel::ScaledLabel;

    static Ref<ScaledBMLabel> labelWithString(std::string_view text, std::string_view fontFile, bool inner) {
        return make<ScaledBMLabel>(inner, text, fontFile);
    }
};

class ScaledTTFLabel : public ScaledLabel<TtfLabel> {
public:
    using ScaledLabel::ScaledLabel;

    static Ref<ScaledTTFLabel> labelWithString(std::string_view text, Size box, TextAlign align,
                                               std::string_view fontFile, float fontSize, bool inner) {
        return make<ScaledTTFLabel>(inner, text, fontFile, fontSize, box, align);
    }
    static Ref<ScaledTTFLabel> labelWithString(std::string_view text, std::string_view fontFile, float fontSize,
                                               bool inner) {
        return make<ScaledTTFLabel>(inner, text, fontFile, fontSize);
    }
};

}  // namespace nubbo
