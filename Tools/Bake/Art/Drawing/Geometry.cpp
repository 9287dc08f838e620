/*
 * Does the plane geometry for drawing: uniting boxes, and building, joining, reading and writing
 * affine maps on top of Cairo's matrix. A transform attribute is cut into its functions, each
 * becomes a matrix, and these are multiplied from left to right. The number reader behind this is
 * lenient and skips whatever is not a number, so the count of numbers is what tells a usable
 * function from a broken one.
 */
#include "Art/Drawing/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "Art/Recipe/Expression.h"

namespace bake::art {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Matrix namedTransform(std::string_view name, const std::vector<double>& v, const Place& place) {
    const size_t count = v.size();
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    // A missing second number means 0 here, but the same factor again for scale: "scale(2)" gives
    // 2 and 2, as back() is then the first number.
    if (name == "translate" && count >= 1) return Matrix::move(v[0], count > 1 ? v[1] : 0);
    if (name == "scale" && count >= 1) return Matrix::scale(v[0], v.back());
    if (name == "rotate" && count == 1) return Matrix::turn(v[0]);
    // The last two numbers are the pivot: "rotate(90 10 20)" leaves the point (10, 20) where it
    // is.
    if (name == "rotate" && count == 3) return Matrix::turn(v[0]).about({v[1], v[2]});
    if (name == "skewX" && count == 1) return Matrix::skew(v[0], 0);
    if (name == "skewY" && count == 1) return Matrix::skew(0, v[0]);
    place.fail("cannot read the transform \"" + std::string(name) + "\"");
}

}  // namespace

Box Box::unitedWith(const Box& other) const {
    // An empty box is ignored together with its position, or a default box would stretch the union
    // to the origin.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Matrix Matrix::turn(double degrees) {
    const double sine = std::sin(radians(degrees));
    const double cosine = std::cos(radians(degrees));
    // The y axis points down, so 90 degrees takes (1, 0) to (0, 1), a clockwise turn.
    return {cosine, sine, -sine, cosine};
}

Matrix Matrix::skew(double degreesX, double degreesY) {
    return {1, std::tan(radians(degreesY)), std::tan(radians(degreesX)), 1};
}

Matrix Matrix::parse(std::string_view text, const Place& place) {
    Matrix result;
    for (size_t at = 0; (at = text.find_first_not_of(" ,\n", at)) != std::string_view::npos;) {
        const size_t open = text.find('(', at);
        const size_t close = text.find(')', open);
        // If the opening bracket is missing, the search for the closing one starts at npos and
        // fails too, so one check covers both.
        if (close == std::string_view::npos) place.fail("a transform lacks a bracket");
        const std::string_view name = text.substr(at, text.find_first_of(" (", at) - at);
        // The piece still begins with the opening bracket, which parseNumbers() passes over.
        result = result * namedTransform(name, parseNumbers(text.substr(open, close - open)), place);
        at = close + 1;
    }
    return result;
}

Matrix Matrix::operator*(const Matrix& first) const {
    Matrix product;
    // Cairo applies the first operand first, hence the swapped order.
    cairo_matrix_multiply(&product, &first, this);
    return product;
}

std::string Matrix::text() const {
    std::string result = "matrix(";
    for (const double value : {xx, yx, xy, yy, x0, y0}) result += numberText(value) + ' ';
    // Turns the blank after the last number into the closing bracket.
    result.back() = ')';
    return result;
}

Point Matrix::map(Point point) const {
    cairo_matrix_transform_point(this, &point.x, &point.y);
    return point;
}

Box Matrix::map(const Box& box) const {
    const Point center = map(box.center());
    // The absolute values give the reach of the mapped corners about the center: a box of 4 by 2
    // turned by 90 degrees becomes 2 by 4.
    const double width = std::abs(xx) * box.width + std::abs(xy) * box.height;
    const double height = std::abs(yx) * box.width + std::abs(yy) * box.height;
    return {center.x - width / 2, center.y - height / 2, width, height};
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        double value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error == std::errc()) numbers.push_back(value);
        // After a number reading goes on where it ended, otherwise one character further. So
        // "10-5" gives 10 and -5, and commas and blanks need no care.
        at = error == std::errc() ? next : at + 1;
    }
    return numbers;
}

}  // namespace bake::art
