// The words that effect recipes and scores are both written in.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// One line of a source: plain words, and options written as name=value.
class Statement {
public:
    Statement(std::string file, int line, const std::string& text);

    const std::vector<std::string>& words() const { return words_; }
    /// Fails unless there are that many words, showing `usage` as the way to write the line.
    void expectWords(size_t count, const std::string& usage) const;

    /// Each option is taken once; `finish` fails on any that nobody took.
    std::optional<std::string> take(const std::string& option);
    double takeNumber(const std::string& option, double fallback, double lowest, double highest);
    void finish() const;

    double number(const std::string& text, double lowest, double highest) const;
    /// The MIDI key of a note such as "C4" (60), "F#5" or "Bb2".
    int key(const std::string& note) const;

    [[noreturn]] void fail(const std::string& message) const;

private:
    std::string file_;
    int line_;
    std::vector<std::string> words_;
    std::map<std::string, std::string> options_;
};

/// The lines that say something. A word that begins with '#' starts a comment.
std::vector<Statement> readStatements(const std::string& file, const std::string& text);

std::vector<std::string> splitAt(char separator, const std::string& text);

constexpr int kOctave = 12;

/// Takes a letter and its sharp or flat off the front of `text`, and gives its semitones above C.
std::optional<int> takeNoteName(std::string& text);

}  // namespace bake
