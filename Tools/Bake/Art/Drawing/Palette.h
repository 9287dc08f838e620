#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "Art/Place.h"

namespace bake::art {

/// Each channel from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
};

/// The values of CSS variables, by name without the dashes. A value may name another.
class Palette {
public:
    /// Takes the "--name: value" declarations out of a style sheet, and gives the rest of it.
    std::string extractFrom(std::string css);

    void set(const std::string& name, const std::string& value) { values_[name] = value; }
    /// The other palette's values win. A colour that it replaces loses the shades that were picked to suit it.
    void overlay(const Palette& other);

    /// "-pale", "-light", "-dark" and "-deep" after a colour's name give shades of it, unless they have values.
    std::optional<std::string> find(const std::string& name, int depth = 0) const;
    /// Reads "#rgb", "#rrggbb" or a name.
    Color color(const std::string& word, const Place& place) const;
    /// Replaces every "var(--name)".
    std::string fillIn(std::string_view markup, const Place& place) const;

    /// Equal for equal palettes.
    std::string signature() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace bake::art
