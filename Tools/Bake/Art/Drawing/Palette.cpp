/*
 * Stores CSS colour variables and resolves them for the drawing code. Declarations are lifted out
 * of a style sheet by extractFrom, palettes are stacked with overlay, and find answers for a name
 * by following aliases or, where no value is set, by mixing a shade from the base colour. Both
 * color and fillIn rest on find, one for a single word and the other for whole markup, and they
 * report what they cannot resolve at the given place.
 */
#include "Art/Drawing/Palette.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake::art {
namespace {

constexpr std::string_view kVariable = "var(--";
constexpr int kMaxAliases = 16;

// With multiplies set, toward is a factor on the base colour; otherwise it is the target itself.
// The amount says how far to go from the base to the target, from 0 to 1.
struct Shade {
    std::string_view suffix;
    Color toward;
    double amount;
    bool multiplies;
};

// Lights lean to warm white and shadows to plum, which keeps them from turning grey.
constexpr Shade kShades[] = {
    {"-pale", {1, 0.99, 0.95}, 0.72, false},
    {"-light", {1, 0.99, 0.92}, 0.38, false},
    {"-dark", {0.62, 0.42, 0.52}, 0.5, true},
    {"-deep", {0.46, 0.27, 0.38}, 0.8, true},
};

std::optional<Color> parseHex(const std::string& text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    unsigned value = 0;
    // Parsing has to stop exactly at the end, so a stray letter such as in "#12x" makes the text
    // no colour.
    if (std::from_chars(&text[1], &text[text.size()], value, 16).ptr != &text[text.size()]) return std::nullopt;
    const unsigned bits = text.size() == 4 ? 4 : 8;
    const unsigned full = (1U << bits) - 1;
    // Index 0 is the lowest digit or pair, so blue. "#f80" gives 15/15, 8/15 and 0/15.
    const auto channel = [&](unsigned index) { return double((value >> (bits * index)) & full) / full; };
    return Color{channel(2), channel(1), channel(0)};
}

std::string shaded(const Color& base, const Shade& shade) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const auto channel : {&Color::red, &Color::green, &Color::blue}) {
        const double target = shade.toward.*channel * (shade.multiplies ? base.*channel : 1);
        // "#ff0000" with "-dark" aims at red 1 * 0.62, goes half the way to 0.81 and yields 207,
        // so "#cf0000". Channels and targets stay within 0 to 1, so two hex digits are enough.
        const long value = std::lround(255 * std::lerp(base.*channel, target, shade.amount));
        text += {kHexDigits[value / 16], kHexDigits[value % 16]};
    }
    return text;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

}  // namespace

std::string Palette::extractFrom(std::string css) {
    for (size_t at = 0; (at = css.find("/*", at)) != std::string::npos;)
        css.erase(at, std::min(css.find("*/", at), css.size()) + 2 - at);
    for (size_t at = 0; (at = css.find("--", at)) != std::string::npos;) {
        const size_t colon = css.find(':', at);
        const size_t end = css.find_first_of(";}", at);
        // A "--" after a bracket is a use such as "var(--name)", and one without a colon before
        // the next ";" or "}" is no declaration. Both stay in the text.
        if ((at > 0 && css[at - 1] == '(') || end == std::string::npos || colon > end) {
            at += 2;
            continue;
        }
        set(trimmed(css.substr(at + 2, colon - at - 2)), trimmed(css.substr(colon + 1, end - colon - 1)));
        // A closing "}" is kept, because it still ends the rule around the declaration.
        css.erase(at, end - at + (css[end] == ';'));
    }
    return css;
}

void Palette::overlay(const Palette& other) {
    for (const auto& [name, value] : other.values_)
        for (const Shade& shade : kShades) values_.erase(name + std::string(shade.suffix));
    for (const auto& [name, value] : other.values_) values_[name] = value;
}

std::optional<std::string> Palette::find(const std::string& name, int depth) const {
    // Aliases that name each other in a circle end here.
    if (depth > kMaxAliases) return std::nullopt;
    const auto aliasIn = [](const std::string& value) {
        return value.starts_with(kVariable) ? value.substr(kVariable.size(), value.find(')') - kVariable.size())
                                            : value;
    };
    if (const auto found = values_.find(name); found != values_.end()) {
        const std::string& value = found->second;
        // A plain word may be an alias too: it is looked up first and stands for itself if nothing
        // has that name. A "var(--name)" that leads nowhere gives no value at all.
        const auto aliased = find(aliasIn(value), depth + 1);
        return aliased || value.starts_with(kVariable) ? aliased : value;
    }
    for (const Shade& shade : kShades) {
        if (!name.ends_with(shade.suffix)) continue;
        const std::string base = name.substr(0, name.size() - shade.suffix.size());
        // An alias shares the hand-picked shades of the colour that it names.
        if (const auto alias = values_.find(base); alias != values_.end())
            if (auto picked = find(aliasIn(alias->second) + std::string(shade.suffix), depth + 1)) return picked;
        // The base goes through find again, so it may be an alias or itself a shade:
        // "red-dark-pale" is mixed from the computed "red-dark".
        if (const auto color = parseHex(find(base, depth + 1).value_or(""))) return shaded(*color, shade);
    }
    return std::nullopt;
}

Color Palette::color(const std::string& word, const Place& place) const {
    const auto color = parseHex(find(word).value_or(word));
    if (!color) place.fail("\"" + word + "\" is not a colour");
    return *color;
}

std::string Palette::fillIn(std::string_view markup, const Place& place) const {
    std::string result;
    for (size_t at; (at = markup.find(kVariable)) != std::string_view::npos;) {
        const size_t start = at + kVariable.size();
        const size_t close = std::min(markup.find(')', at), markup.size() - 1);
        const std::string name(markup.substr(start, close - start));
        const auto value = find(name);
        if (!value) place.fail("there is no colour --" + name);
        result.append(markup.substr(0, at)).append(*value);
        // The view shrinks past each use, and the inserted value is not scanned again, since find
        // has already followed its aliases.
        markup.remove_prefix(close + 1);
    }
    return result.append(markup);
}

std::string Palette::signature() const {
    std::string text;
    // The map is sorted by name, so the order in which values were set does not matter. The text
    // serves as part of a cache key for layers.
    for (const auto& [name, value] : values_) text += name + ':' + value + ';';
    return text;
}

}  // namespace bake::art
