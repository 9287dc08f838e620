#pragma once

#include <cairo.h>

#include <map>
#include <optional>

#include "Art/Drawing/Geometry.h"
#include "Art/Recipe/Track.h"

namespace bake::art {

/// What a recipe does to one part in one frame.
struct Pose {
    double x = 0;
    double y = 0;
    double turn = 0;
    double skewX = 0;
    double skewY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double opacity = 1;
    std::optional<double> maxWidth;
    std::optional<Point> pivot;
    Point pivotShare{0.5, 0.5};  ///< Of the part's bounds; counts when no pivot is given.
    bool ignoresOwnPivot = false;
    std::optional<bool> isVisible;
    std::string pickedChild;
    std::string tintColor;
    double tint = 0;
    cairo_operator_t blend = CAIRO_OPERATOR_OVER;
    std::optional<std::string> text;
    std::map<std::string, std::string> attributes;
    bool isTransformed = false;
    Place place;  ///< The last line that had a say.
};

/// One property of a part over some frames, as in "turn 0 360 loop".
class Motion {
public:
    Motion(std::span<const std::string> words, FrameRange span, const Place& place);

    /// Moves and turns add up; scales and opacities multiply; of anything else the last wins.
    void apply(int frame, Pose& pose) const;
    bool blends() const { return property_ == "blend"; }

private:
    void applyNumber(int frame, Pose& pose) const;
    void applyPivot(Pose& pose) const;
    bool isListed(int frame) const;

    std::string property_;
    std::vector<std::string> values_;
    std::optional<Track> track_;
    FrameRange span_;
    Place place_;
};

}  // namespace bake::art
