/*
 * Evaluates formulas while reading them, without building a tree. The Parser goes from sum to
 * product to factor, each binding tighter than the one before, and all of them consume the same
 * remaining text. Text that does not parse throws through the caller's Place. parseRange builds on
 * evaluate, and numberText turns results back into text.
 */
#include "Art/Recipe/Expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace bake::art {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// Looks random, lies in [0, 1), and is the same for the same seed.
double scatter(double seed) {
    // Seeds count in steps of 1/64, so closer ones can give the same result. Without the added
    // constant, seed 0 would stay 0 through the xors and multiplications.
    auto bits = static_cast<uint32_t>(std::lround(seed * 64)) + 0x9e3779b9U;
    for (const uint32_t factor : {0x7feb352dU, 0x846ca68bU}) bits = (bits ^ (bits >> 16)) * factor;
    return (bits ^ (bits >> 16)) / 4294967296.0;
}

struct Function {
    std::string_view name;
    size_t arity;
    double (*apply)(const double*);
};

// Angles are in degrees. frac rounds down, so frac(-0.25) is 0.75, whereas % keeps the sign of its
// left side.
constexpr Function kFunctions[] = {
    {"sin", 1, [](const double* a) { return std::sin(a[0] * kRadiansPerDegree); }},
    {"cos", 1, [](const double* a) { return std::cos(a[0] * kRadiansPerDegree); }},
    {"abs", 1, [](const double* a) { return std::abs(a[0]); }},
    {"floor", 1, [](const double* a) { return std::floor(a[0]); }},
    {"frac", 1, [](const double* a) { return a[0] - std::floor(a[0]); }},
    {"sqrt", 1, [](const double* a) { return std::sqrt(a[0]); }},
    {"random", 1, [](const double* a) { return scatter(a[0]); }},
    {"pow", 2, [](const double* a) { return std::pow(a[0], a[1]); }},
    {"min", 2, [](const double* a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](const double* a) { return std::max(a[0], a[1]); }},
    {"clamp", 1, [](const double* a) { return std::clamp(a[0], 0.0, 1.0); }},
};

class Parser {
public:
    Parser(std::string_view formula, const Place& place, const Moment& moment)
        : formula_(formula), rest_(formula), place_(place), moment_(moment) {}

    double whole() {
        const double value = sum();
        // Leftover text fails, as in "2 3", and so does a result such as 1/0. Trailing spaces are
        // gone by now, since the last unsuccessful take dropped them.
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { place_.fail("\"" + std::string(formula_) + "\" is not a number"); }

    bool take(char wanted) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double sum() {
        double value = product();
        while (true) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        // The sign binds tighter than the other operators, so -2*3 is (-2)*3, and 2*-3 is allowed.
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = sum();
            if (!take(')')) fail();
            return value;
        }
        size_t letters = 0;
        while (letters < rest_.size() && std::isalpha(static_cast<unsigned char>(rest_[letters]))) ++letters;
        if (letters > 0) {
            const std::string_view name = rest_.substr(0, letters);
            rest_.remove_prefix(letters);
            return take('(') ? call(name) : variable(name);
        }
        double value = 0;
        // from_chars skips no spaces, but the takes above have already done so. It also reads
        // exponents: "2e3" is 2000.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    // In the span 3..7, frame 5 gives n = 5, t = 2/4 = 0.5 and u = 2/5 = 0.4. With the default
    // moment, f, t and u are 0 and n is 1.
    double variable(std::string_view name) const {
        if (name == "f") return moment_.frame;
        if (name == "n") return moment_.span.count();
        if (name == "t") return moment_.progress();
        if (name == "u") return moment_.phase();
        fail();
    }

    double call(std::string_view name) {
        std::vector<double> arguments{sum()};
        while (take(',')) arguments.push_back(sum());
        const auto* function = std::ranges::find(kFunctions, name, &Function::name);
        // These checks must come before apply, which reads as many arguments as its arity and
        // cannot tell how many there are.
        if (!take(')') || function == std::end(kFunctions) || function->arity != arguments.size()) fail();
        return function->apply(arguments.data());
    }

    std::string_view formula_;
    std::string_view rest_;
    const Place& place_;
    const Moment& moment_;
};

}  // namespace

double evaluate(std::string_view formula, const Place& place, const Moment& moment) {
    return Parser(formula, place, moment).whole();
}

// Only the first character counts: "(f*2)" is numeric, but "f*2" is not.
bool isNumeric(std::string_view word) {
    return !word.empty() && std::string_view("0123456789.-(").find(word[0]) != std::string_view::npos;
}

// Keeps seven significant digits, which hides rounding noise: 0.1 + 0.2 gives "0.3".
std::string numberText(double value) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::general, 7).ptr};
}

// Each side may be a formula and is rounded to the nearest whole number. The order is not checked
// here: "7..3" gives a count of -3, which callers have to handle.
FrameRange parseRange(std::string_view word, const Place& place) {
    const size_t dots = word.find("..");
    const auto whole = [&](std::string_view text) { return static_cast<int>(std::lround(evaluate(text, place))); };
    const int first = whole(word.substr(0, dots));
    return {first, dots == std::string_view::npos ? first : whole(word.substr(dots + 2))};
}

}  // namespace bake::art
