#pragma once

#include <string>
#include <string_view>

#include "Scene/Node.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Centre };

/// A text in UTF-8, anchored at its centre and tinted by the node's colour.
/// A font or a glyph that is missing is reported, and nothing is drawn for it.
class Label : public Node {
public:
    const std::string& getText() const { return text_; }
    /// Costs nothing when the text is the same.
    void setText(std::string_view text) {
        if (text == text_) return;
        text_ = text;
        layOut();
    }

    /// False when the font could not be loaded.
    virtual bool hasFont() const = 0;

protected:
    explicit Label(std::string_view text) : text_(text) { setAnchor({0.5f, 0.5f}); }

    /// Places the glyphs of the present text and sets the content size.
    virtual void layOut() = 0;

private:
    std::string text_;
};

}  // namespace engine
