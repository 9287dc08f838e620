// Plain values for places, sizes and colours. One unit is one pixel, and y grows upwards.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Nothing checks for zero, which gives infinities or NaN; Transform::unapply tests its
    // determinant before it divides.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    // Measured from the size's own lower left corner, not from a place in the world: 10 by 4 gives
    // (5, 2).
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// Edges count as inside.
struct Rect {
    // The lower left corner, since y grows upwards.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // A centre of (10, 10) and a size of 4 by 6 give the corner (8, 7).
    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }
    // Takes edges, not a size: (2, 3, 10, 8) is 8 wide and 5 high. Edges in the wrong order give a
    // negative width or height, and such a rectangle contains no point.
    static constexpr Rect fromEdges(float left, float bottom, float right, float top) {
        return {left, bottom, right - left, top - bottom};
    }

    constexpr float left() const { return x; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y; }
    constexpr float top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    // Rectangles that merely touch intersect too: one from 0 to 10 and one from 10 to 20 share the
    // edge at 10.
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults leave every point where it is.
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The transform that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        // Only the inner offset goes through the whole of this transform; the other four numbers
        // are directions, which must not pick up tx and ty. Order matters: doubling after a move
        // by 5 gives a tx of 10, while moving after doubling gives 5.
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The point that `apply` takes to `point`; infinitely far away when this transform flattens the plane.
    Vec2 unapply(Vec2 point) const {
        const float determinant = a * d - b * c;
        // Dividing by zero could give NaN here; infinity is a definite answer, which no rectangle
        // with finite edges contains.
        if (determinant == 0) return {INFINITY, INFINITY};
        const Vec2 offset = point - Vec2{tx, ty};
        // Takes the offset off first, then applies the inverse of the four factors. With a and d
        // at 2, tx at 10 and the rest 0, the point (14, 6) has the offset (4, 6), which becomes
        // (8, 12) / 4 = (2, 3).
        return Vec2{d * offset.x - c * offset.y, a * offset.y - b * offset.x} / determinant;
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Rgba&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
