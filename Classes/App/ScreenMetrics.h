// How the 960 by 640 design canvas lies in the window.
#pragma once

#include "App/Prelude.h"
#include "Core/Geometry.h"

namespace nubbo {

inline constexpr Size kDesignSize{960, 640};
inline constexpr Vec2 kDesignCentre = kDesignSize.centre();

struct ScreenMetrics {
    /// Low resolution draws half-size pictures, so nodes are scaled twice as much as positions.
    ScreenMetrics(Size window, bool lowResolution);

    Size screen;
    /// The window's two margins outside the canvas, added together.
    Vec2 padding;
    Vec2 nodeScale;
    float nodeScaleStandard;
    float posScaleStandard;
};

/// Window pixels per design pixel, for positions, lengths and speeds.
float posScale();
/// The scale of a picture that stands directly on a screen.
float nodeScale();
/// How large the pictures in use are beside the full-size ones: a half in low-resolution mode, otherwise 1.
float artScale();
Size screenSize();

/// From the design canvas, which is centred in the window, to window pixels; and back.
Vec2 designToWindow(Vec2 design);
Rect designToWindow(const Rect& design);
Vec2 windowToDesign(Vec2 window);
/// From a picture's full-size pixels to the pixels of the variant that was loaded, for placing its children.
Vec2 toInner(Vec2 fullSize);

}  // namespace nubbo
