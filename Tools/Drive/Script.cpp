/*
 * Turns a text script into calls on a Driver. runScript reads the text line by line,
 * splitIntoWords cuts a line into words, and runLine picks the entry of kCommands whose name and
 * argument count fit. That entry's function converts the words through Line and makes the call, so
 * a bad number or scene name is found only when its line is reached. The same table supplies the
 * usage in error messages and the listing of describeCommands. Failures travel up as exceptions to
 * runScript, which puts the line number in front.
 */
#include "Drive/Script.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

#include "Core/Format.h"
#include "Drive/Driver.h"
#include "Drive/Popups.h"

namespace tools {
namespace {

using namespace nubbo;

/// Far beyond any run, and safe to count in frames.
constexpr double kLargestNumber = 1e7;

/// One line, whose arguments are counted from 1.
struct Line {
    Driver& game;
    std::ostream& out;
    std::vector<std::string> words;

    // Needs at least one word, the command's name: the size is unsigned, so an empty list would
    // wrap round to a huge count. runLine returns early for such lines.
    std::size_t argumentCount() const { return words.size() - 1; }

    // Takes the word as a whole or throws: from_chars has to stop exactly at its end, so `12px` is
    // refused, and so is `1.5` where Number is int.
    template <class Number>
    Number number(std::size_t index, double least = -kLargestNumber) const {
        const std::string& word = words[index];
        Number value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The range test is negated as a whole so that NaN, which from_chars can read into a
        // floating type, is refused too: its comparisons are false.
        if (error != std::errc() || end != word.data() + word.size() || !(value >= least && value <= kLargestNumber)) {
            throw DriveError("\"" + word + "\" is not a number that fits here");
        }
        return value;
    }
    // Refuses negative numbers. The upper limit of kLargestNumber fits an int.
    int whole(std::size_t index) const { return number<int>(index, 0); }
    // The two names are tried before the number, so only other words have to parse as one.
    int stage(std::size_t index) const {
        if (words[index] == "boss") return Driver::kBoss;
        return words[index] == "hard-boss" ? Driver::kHardBoss : whole(index);
    }
    float pixels(std::size_t index) const { return number<float>(index); }
    // An optional argument that was left out has an index just past the words: `until-frame F` has
    // two words, so index 2 gives the default patience.
    double seconds(std::size_t index) const {
        return index < words.size() ? number<double>(index, 0) : Driver::kPatienceSeconds;
    }
    SceneState scene(std::size_t index) const {
        const std::optional<SceneState> state = sceneStateFromName(words[index]);
        if (!state) throw DriveError("there is no scene called " + words[index]);
        return *state;
    }
};

// A name may stand in several entries, as tap does with one argument and with two. Their argument
// counts must differ, since runLine takes the first entry that fits.
struct Command {
    std::string_view name;
    /// One word for each argument, in brackets when it may be left out.
    std::string_view arguments;
    const char* meaning;
    // A plain function pointer, which a lambda converts to only if it captures nothing; all that
    // the command needs comes in through the Line.
    void (*run)(const Line&);

    // Reads the allowed counts off the usage text, so its arguments must be parted by single
    // spaces. `FRAME [SECONDS]` has one space, hence at most 2 arguments, and one bracket, hence
    // at least 1.
    bool fits(const Line& line) const {
        const auto most = arguments.empty() ? 0 : 1 + std::ranges::count(arguments, ' ');
        const auto given = static_cast<std::ptrdiff_t>(line.argumentCount());
        return name == line.words.front() && given <= most && given >= most - std::ranges::count(arguments, '[');
    }
    std::string usage() const { return std::string(name) + (arguments.empty() ? "" : " ") + std::string(arguments); }
};

// clang-format off
constexpr Command kCommands[] = {
    {"tap", "X Y", "a touch, in design pixels with y upwards",
     [](const Line& l) { l.game.tap(l.pixels(1), l.pixels(2)); }},
    {"tap", "FRAME", "a touch on the visible sprite that shows this frame",
     [](const Line& l) { l.game.tapFrame(l.words[1]); }},
    {"tap-text", "\"TEXT\"", "a touch on the visible label that reads so",
     [](const Line& l) { l.game.tapText(l.words[1]); }},
    {"down", "ID X Y", "puts a finger down",
     [](const Line& l) { l.game.down(l.whole(1), l.pixels(2), l.pixels(3)); }},
    {"move", "ID X Y", "moves it",
     [](const Line& l) { l.game.move(l.whole(1), l.pixels(2), l.pixels(3)); }},
    {"up", "ID", "lifts it",
     [](const Line& l) { l.game.up(l.whole(1)); }},
    {"back", "", "the back key",
     [](const Line& l) { l.game.back(); }},
    {"background", "", "the game leaves the screen",
     [](const Line& l) { l.game.background(); }},
    {"foreground", "", "and comes back",
     [](const Line& l) { l.game.foreground(); }},
    {"lose-context", "", "the GL context is destroyed and made anew",
     [](const Line& l) { l.game.loseContext(); }},
    {"relaunch", "", "ends the game in order and starts it again",
     [](const Line& l) { l.game.relaunch(); }},
    {"kill", "", "ends the game without saving",
     [](const Line& l) { l.game.kill(); }},
    {"wait", "SECONDS", "game time",
     [](const Line& l) { l.game.wait(l.seconds(1)); }},
    {"skip", "SECONDS", "moves the calendar on without playing",
     [](const Line& l) { l.game.skipTime(l.seconds(1)); }},
    {"until", "SCENE_NAME [SECONDS]", "runs until that screen shows, tapping a stage's loading prompt",
     [](const Line& l) { l.game.until(l.scene(1), l.seconds(2)); }},
    {"until-frame", "FRAME [SECONDS]", "runs until a sprite shows this frame",
     [](const Line& l) { l.game.untilFrame(l.words[1], l.seconds(2)); }},
    {"until-text", "\"TEXT\" [SECONDS]", "runs until a label reads so",
     [](const Line& l) { l.game.untilText(l.words[1], l.seconds(2)); }},
    {"screen", "SCENE_NAME", "enters a screen",
     [](const Line& l) { l.game.screen(l.scene(1)); }},
    {"load", "SCENE_NAME", "goes only as far as its loading screen",
     [](const Line& l) { l.game.load(l.scene(1)); }},
    {"stage", "CHAPTER STAGE", "enters a stage, locked or not; both count from 1, or STAGE is boss or hard-boss",
     [](const Line& l) { l.game.stage(l.whole(1), l.stage(2)); }},
    {"select", "CHAPTER STAGE", "makes it the current stage without entering it",
     [](const Line& l) { l.game.selectStage(l.whole(1), l.stage(2)); }},
    {"popup", "NAME", "opens a shared dialog, such as options, or an alert with the message of that key",
     [](const Line& l) { openPopup(l.game, l.words[1]); }},
    {"monkey", "FRAMES", "random touches and device events from the seed",
     [](const Line& l) { l.game.monkey(l.whole(1)); }},
    {"shot", "FILE.png", "a screenshot",
     [](const Line& l) { l.game.shot(l.words[1]); }},
    {"dump", "", "what shows and sounds, as one line of JSON",
     [](const Line& l) { l.out << l.game.dump() << std::endl; }},
};
// clang-format on

std::vector<std::string> splitIntoWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    // std::quoted keeps a text in double quotes together, blanks included, and reads any other
    // word up to the next blank. The peek ends the loop at a word that begins with #, while a #
    // inside a word, as in `a#b`, stays part of it. A blank line gives no words.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

void runLine(const Line& line) {
    if (line.words.empty()) return;
    std::string usages;
    for (const Command& command : kCommands) {
        if (command.fits(line)) return command.run(line);
        // Gathers the usages of entries whose name matches but whose count does not: a bare `tap`
        // ends in "expected tap X Y or tap FRAME". If none were gathered, the name itself is
        // unknown.
        if (command.name == line.words.front()) usages += (usages.empty() ? "" : " or ") + command.usage();
    }
    throw DriveError(usages.empty() ? "there is no command " + line.words.front() : "expected " + usages);
}

}  // namespace

// Blank and comment lines are counted too, so the number matches the script as an editor shows it.
// The first failing line ends the run, without the lines after it or the quit. An error from the
// quit itself carries the number of the last line read.
void runScript(Driver& game, std::istream& script, std::ostream& out) {
    int number = 0;
    try {
        for (std::string text; std::getline(script, text);) {
            ++number;
            runLine({game, out, splitIntoWords(text)});
        }
        game.quit();
    } catch (const std::runtime_error& error) {
        throw DriveError(format("line %d: %s", number, error.what()));
    }
}

std::string describeCommands() {
    std::string text;
    // Pads the usage to 30 characters to line up the meanings; a longer usage would push its
    // meaning to the right and not be cut.
    for (const Command& command : kCommands) text += format("  %-30s%s\n", command.usage().c_str(), command.meaning);
    return text;
}

}  // namespace tools
