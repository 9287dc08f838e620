// Collision boxes, by their edges.
#pragma once

#include <cmath>

#include "Play/PlayManager/tileObject.h"
#include "Scene/Node.h"

namespace nubbo {

struct Box {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;

    /// All that a sprite covers, in a layer that stands at `layerX` beside the sprite's own.
    static Box ofSprite(const Node& sprite, float layerX = 0) {
        const Size size = sprite.getScaledSize();
        const float left = sprite.getX() - layerX - size.width / 2;
        const float bottom = sprite.getY() - size.height / 2;
        return {left, left + size.width, bottom, bottom + size.height};
    }
    /// The catalogue's box for an object whose sprite stands at `centre`.
    static Box ofObject(const tileObject& object, Vec2 centre) {
        return {centre.x - object.left, centre.x + object.right, centre.y - object.bottom, centre.y + object.top};
    }
    static Box around(Vec2 centre, Vec2 reach) {
        return {centre.x - reach.x, centre.x + reach.x, centre.y - reach.y, centre.y + reach.y};
    }

    /// Body margins take from the right and the top alone.
    Box shrunk(float marginX, float marginY) const { return {left, right - marginX, bottom, top - marginY}; }
    Box inWholePixels() const { return {std::trunc(left), std::trunc(right), std::trunc(bottom), std::trunc(top)}; }

    /// Edges count.
    bool touches(const Box& other) const {
        return right >= other.left && left <= other.right && bottom <= other.top && top >= other.bottom;
    }
    bool contains(Vec2 point) const { return touches({point.x, point.x, point.y, point.y}); }
    /// Edges do not count.
    bool overlapsInX(const Box& other) const { return other.left < right && left < other.right; }
    bool overlapsInY(const Box& other) const { return other.bottom < top && bottom < other.top; }
    /// How a bullet hits.
    bool coversLeftEdgeOf(const Box& other) const {
        return left <= other.left && other.left <= right && overlapsInY(other);
    }
};

}  // namespace nubbo
