/*
 * Turns recipe text into a tree of lines by their indentation, and the text of a line into words.
 * withoutComment runs on each physical line first, so that parseLines finds a closing backslash
 * even before a comment or trailing blanks.
 */
#include "Art/Recipe/Lines.h"

#include <optional>
#include <sstream>

namespace bake::art {
namespace {

std::string withoutComment(std::string text) {
    bool isQuoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') isQuoted = !isQuoted;
        if (!isQuoted && text.compare(i, 2, "//") == 0) text.resize(i);
    }
    // For a blank line find_last_not_of gives npos, and npos + 1 is 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(" \t\r") + 1);
    return text;
}

}  // namespace

std::vector<Line> parseLines(const std::string& file, const std::string& text) {
    struct Level {
        size_t indent;
        std::vector<Line>* lines;
    };
    std::vector<Line> top;
    std::vector<Level> open{{0, &top}};
    std::istringstream stream(text);
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        const Place place{file, ++number};
        std::string line = withoutComment(raw);
        while (line.ends_with('\\') && std::getline(stream, raw)) {
            ++number;
            line.back() = ' ';
            line += withoutComment(raw);
        }
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        if (line[indent] == '\t') place.fail("indent with spaces");

        // Each level above the first points to the block of the last line one level up. Adding to
        // a vector may move its lines, so deeper levels have to be closed first, which the pops
        // below do.
        if (indent > open.back().indent && !top.empty()) open.push_back({indent, &open.back().lines->back().block});
        while (indent < open.back().indent) open.pop_back();
        // After indents 0 and 4, an indent of 2 closes the 4 and then matches nothing. An indented
        // first line fails here too.
        if (indent != open.back().indent) place.fail("this line's indentation matches no line above it");
        open.back().lines->push_back({place, line.substr(indent)});
    }
    return top;
}

std::vector<std::string> splitWords(std::string_view text, const Place& place) {
    std::vector<std::string> words;
    bool isInWord = false;
    bool isQuoted = false;
    int depth = 0;
    for (const char letter : text) {
        if (!isQuoted && depth == 0 && (letter == ' ' || letter == ';')) {
            if (letter == ';') words.emplace_back(";");
            isInWord = false;
            continue;
        }
        // A quote begins a word too, so "" gives an empty one. Brackets stay in the text: a "b c"
        // (1 + 2) gives the three words a, b c and (1 + 2).
        if (!isInWord) words.emplace_back();
        isInWord = true;
        if (letter == '"')
            isQuoted = !isQuoted;
        else
            words.back() += letter;
        if (!isQuoted) depth += (letter == '(') - (letter == ')');
    }
    if (isQuoted || depth != 0) place.fail("a quote or a bracket is not closed");
    return words;
}

}  // namespace bake::art
