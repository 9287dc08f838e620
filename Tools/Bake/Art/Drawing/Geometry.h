#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "Art/Place.h"

namespace bake::art {

struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool isEmpty() const { return width <= 0 && height <= 0; }
    /// The point at these shares of the width and the height.
    Point at(Point share) const { return {x + share.x * width, y + share.y * height}; }
    Point center() const { return at({0.5, 0.5}); }
    Box unitedWith(const Box& other) const;
};

/// An affine map. In a product the right one acts first, as in SVG.
struct Matrix : cairo_matrix_t {
    Matrix(double a = 1, double b = 0, double c = 0, double d = 1, double e = 0, double f = 0)
        : cairo_matrix_t{a, b, c, d, e, f} {}

    static Matrix move(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scale(double x, double y) { return {x, 0, 0, y}; }
    /// Degrees, clockwise on the screen.
    static Matrix turn(double degrees);
    static Matrix skew(double degreesX, double degreesY);
    /// Reads a `transform` attribute.
    static Matrix parse(std::string_view text, const Place& place);

    Matrix operator*(const Matrix& first) const;
    Matrix about(Point pivot) const { return move(pivot.x, pivot.y) * *this * move(-pivot.x, -pivot.y); }
    /// As a `transform` attribute holds it.
    std::string text() const;
    Point map(Point point) const;
    /// The upright box round the mapped one.
    Box map(const Box& box) const;
};

/// The numbers in an attribute such as "0 0 64,64".
std::vector<double> parseNumbers(std::string_view text);

}  // namespace bake::art
