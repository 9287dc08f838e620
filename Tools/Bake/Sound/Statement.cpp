/*
 * Splits source text into lines, and each line into words and name=value options that a parser
 * then checks off. readStatements gives each statement its line number, so that a failure can
 * point at the place. Taking an option removes it, so finish has to come after the last take:
 * whatever is left by then counts as unknown.
 */
#include "Sound/Statement.h"

#include <charconv>
#include <sstream>

#include "Core/BakeError.h"

namespace bake {

Statement::Statement(std::string file, int line, const std::string& text) : file_(std::move(file)), line_(line) {
    std::istringstream stream(text);
    // Only the first character of a word is tested, so "F#5" stays a word while "#5" ends the
    // line.
    for (std::string word; stream >> word && word[0] != '#';) {
        // The first equals sign splits, so "a=b=c" gives option "a" the value "b=c". An option
        // needs a word before it on the line.
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            words_.push_back(word);
        } else if (words_.empty() || !options_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            fail("the option \"" + word + "\" is out of place or given twice");
        }
    }
}

void Statement::expectWords(size_t count, const std::string& usage) const {
    if (words_.size() != count) fail("expected \"" + usage + "\"");
}

std::optional<std::string> Statement::take(const std::string& option) {
    auto entry = options_.extract(option);
    if (!entry) return std::nullopt;
    return entry.mapped();
}

double Statement::takeNumber(const std::string& option, double fallback, double lowest, double highest) {
    const auto text = take(option);
    return text ? number(*text, lowest, highest) : fallback;
}

void Statement::finish() const {
    if (!options_.empty()) fail("there is no option \"" + options_.begin()->first + "\" here");
}

double Statement::number(const std::string& text, double lowest, double highest) const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Comparing the end pointer refuses leftovers, as in "12ms". The negated range test also
    // refuses NaN, which from_chars can parse and which fails both comparisons.
    if (result.ec != std::errc() || result.ptr != end || !(value >= lowest && value <= highest)) {
        std::ostringstream message;
        message << '"' << text << "\" is not a number from " << lowest << " to " << highest;
        fail(message.str());
    }
    return value;
}

int Statement::key(const std::string& note) const {
    std::string octave = note;
    // This strips the name from `octave`, so exactly one digit from 0 to 8 must remain. "F#5"
    // leaves "5" and 6 semitones: (5 + 1) * 12 + 6 = 78.
    const auto semitones = takeNoteName(octave);
    if (!semitones || octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
        fail("\"" + note + "\" is not a note such as C4, F#5 or Bb2");
    }
    return (octave[0] - '0' + 1) * kOctave + *semitones;
}

void Statement::fail(const std::string& message) const {
    throw BakeError(file_, line_, message);
}

std::vector<Statement> readStatements(const std::string& file, const std::string& text) {
    std::vector<Statement> statements;
    int line = 0;
    for (const std::string& content : splitAt('\n', text)) {
        // Counts before the test for emptiness, so blank and comment lines still move the number
        // on.
        Statement statement(file, ++line, content);
        if (!statement.words().empty()) statements.push_back(std::move(statement));
    }
    return statements;
}

std::vector<std::string> splitAt(char separator, const std::string& text) {
    // Starts with one piece, so empty text gives one empty piece, and a separator at the end gives
    // an empty last one.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::optional<int> takeNoteName(std::string& text) {
    constexpr int kFromAToG[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    // For a single letter, text[1] is the string's terminating null, which means no accidental.
    // The sum may leave the octave: "Cb" gives -1 and "B#" gives 12.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const int semitones = kFromAToG[text[0] - 'A'] + accidental;
    text.erase(0, accidental == 0 ? 1 : 2);
    return semitones;
}

}  // namespace bake
