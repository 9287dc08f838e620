#pragma once

#include <string>
#include <vector>

namespace bake::maps {

/// Where something was written.
struct Origin {
    std::string file;
    int line = 0;

    [[noreturn]] void fail(const std::string& message) const;
};

/// A line without its comment and the white space around it.
struct SourceLine {
    Origin origin;
    std::string text;
    std::vector<std::string> words;

    [[noreturn]] void fail(const std::string& message) const { origin.fail(message); }
    /// Fails with `usage` unless the line has from `least` to `most` words.
    void expectWords(size_t least, size_t most, const std::string& usage) const;
    /// Fails unless `word` is a whole number in that range.
    int number(const std::string& word, int least, int most) const;
};

/// Empty lines are kept, since they end a drawing. Lines that hold only a comment are not.
std::vector<SourceLine> splitLines(const std::string& file, const std::string& text);

/// 7 gives "07".
std::string twoDigits(int number);

}  // namespace bake::maps
