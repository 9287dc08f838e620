#pragma once

#include "Art/Drawing/Part.h"
#include "Art/Drawing/Rasteriser.h"

namespace bake::art {

/// A picture put together and posed, ready to be painted at any frame.
struct Scene {
    Part root;
    int width = 0;
    int height = 0;
    bool isAnimated = false;
};

/// Paints scenes by composing layers: one for each run of shapes that no motion separates.
class Painter {
public:
    explicit Painter(SvgFiles& files) : rasteriser_(files) {}

    Image paint(const Scene& scene, int frame);
    /// What a part covers before it is posed, in its own coordinates.
    Box measure(const Part& part, const Surroundings& outer = {});

private:
    /// What a part takes over from its group.
    struct Context {
        Surroundings surroundings;
        Matrix matrix;
        bool isMoving = false;
        std::optional<std::string> text;
    };

    void paintPart(const Part& part, Context context, bool isPicked);
    void paintChildren(const Part& group, const Pose& pose, const Context& context);
    void paintLayer(const std::string& markup, const Context& context, const Place& place);
    void clipGroup(const std::string& clipPath, const Context& context, const Place& place);
    Matrix posedTransform(const Part& part, const Pose& pose, const Context& context);

    Rasteriser rasteriser_;
    const Scene* scene_ = nullptr;
    cairo_t* canvas_ = nullptr;
    int frame_ = 0;
};

}  // namespace bake::art
