/*
 * Cuts a source text into trimmed lines and words that remember where they were written. Every
 * check here fails through Origin::fail, which throws a BakeError with that place, so callers need
 * not test for errors.
 */
#include "Maps/Compiler/SourceLine.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include "Core/BakeError.h"

namespace bake::maps {

void Origin::fail(const std::string& message) const {
    throw BakeError(file, line, message);
}

void SourceLine::expectWords(size_t least, size_t most, const std::string& usage) const {
    if (words.size() < least || words.size() > most) fail("write: " + usage);
}

int SourceLine::number(const std::string& word, int least, int most) const {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Parsing stops at the first character that is no digit, so the test of end turns away "12x".
    // An empty word, a leading plus and a value too large for an int set error.
    if (error != std::errc() || end != word.data() + word.size() || value < least || value > most) {
        fail("\"" + word + "\" is not a number from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return value;
}

std::vector<SourceLine> splitLines(const std::string& file, const std::string& text) {
    constexpr char kBlanks[] = " \t\r";
    std::vector<SourceLine> lines;
    std::istringstream source(text);
    int number = 0;
    for (std::string line; std::getline(source, line);) {
        // Counted before comment lines are skipped, so that the numbers match the file.
        ++number;
        line.erase(0, line.find_first_not_of(kBlanks));
        if (line.starts_with("//")) continue;
        line = line.substr(0, line.find("//"));
        // When nothing is left, the search gives npos, and adding 1 wraps it to 0.
        line.erase(line.find_last_not_of(kBlanks) + 1);
        std::istringstream words(line);
        lines.push_back({{file, number}, line, {std::istream_iterator<std::string>(words), {}}});
    }
    return lines;
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace bake::maps
