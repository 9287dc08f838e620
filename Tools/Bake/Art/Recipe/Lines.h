#pragma once

#include <string_view>
#include <vector>

#include "Art/Place.h"

namespace bake::art {

/// A line of a recipe, with the lines indented under it.
struct Line {
    Place place;
    std::string text;
    std::vector<Line> block;
};

/// Drops comments and blank lines, and joins a line that ends in a backslash to the next.
std::vector<Line> parseLines(const std::string& file, const std::string& text);

/// Splits at spaces outside quotes and brackets. Quotes are dropped; a semicolon is a word of its own.
std::vector<std::string> splitWords(std::string_view text, const Place& place);

}  // namespace bake::art
