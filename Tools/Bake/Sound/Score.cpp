/*
 * Reads a tune line by line and works it out into notes with absolute times. Section lines only
 * store bars as text; a play line looks a section up, matches each track's bars with its chords
 * and appends notes to the tracks. The score's length so far is the start time of the next section
 * played. Tempo, swing and tracks therefore affect only the play lines that come after them, and a
 * section must be complete before it is played.
 */
#include "Sound/Score.h"

#include <algorithm>
#include <cmath>

#include "Core/BakeError.h"
#include "Sound/Chord.h"
#include "Sound/Statement.h"

namespace bake {
namespace {

constexpr int kBeatsInBar = 4;
constexpr int kOnBeatVelocity = 104;
constexpr int kOffBeatVelocity = 94;
constexpr int kAccentVelocity = 120;
constexpr int kGhostVelocity = 70;
const std::string kChords = "chords";

/// Its slots share the bar's time equally.
struct Bar {
    // Points into the statements that readScore holds, which must stay in place as long as the
    // reader is in use. It lets an error found while playing name the line where the bar was
    // written.
    const Statement* line;
    std::vector<std::string> slots;
};

/// The bars of each track, and of the chords, which say how long the section is.
using Section = std::map<std::string, std::vector<Bar>>;

class ScoreReader {
public:
    void read(Statement& line) {
        const std::string& keyword = line.words()[0];
        if (keyword == "tempo") {
            line.expectWords(2, "tempo BEATS_A_MINUTE");
            // 120 beats a minute give 0.5 seconds a beat.
            beatSeconds_ = 60 / line.number(line.words()[1], 30, 300);
        } else if (keyword == "swing") {
            line.expectWords(2, "swing SHARE");
            swing_ = line.number(line.words()[1], 0.5, 0.75);
        } else if (keyword == "track") {
            readTrack(line);
        } else if (keyword == "section") {
            beginSection(line);
        } else if (keyword == "play") {
            // Sections sound one after another in the order named, and a name may be repeated.
            for (size_t i = 1; i < line.words().size(); ++i) play(line, line.words()[i]);
        } else {
            readBars(line);
        }
        line.finish();
    }

    const Score& score() const { return score_; }

private:
    bool hasTrack(const std::string& name) const { return std::ranges::count(score_.tracks, name, &Track::name) > 0; }

    const Section& sectionNamed(const Statement& line, const std::string& name) const {
        if (!sections_.contains(name)) line.fail("no section \"" + name + "\" comes before this line");
        return sections_.at(name);
    }

    void readTrack(Statement& line) {
        line.expectWords(3, "track NAME INSTRUMENT option=value ...");
        Track track{line.words()[1], findInstrument(line.words()[2])};
        if (hasTrack(track.name)) line.fail("there already is a track \"" + track.name + "\"");
        if (!track.instrument) line.fail("there is no instrument \"" + line.words()[2] + "\"");
        track.levelDb = line.takeNumber("level", 0, -60, 20);
        track.pan = line.takeNumber("pan", 0, -1, 1);
        track.reverb = line.takeNumber("reverb", 0.35, 0, 1);
        track.gate = line.takeNumber("gate", 0.9, 0.1, 1);
        track.baseKey = line.key(line.take("base").value_or("C4"));
        track.transpose = static_cast<int>(line.takeNumber("transpose", 0, -2 * kOctave, 2 * kOctave));
        score_.tracks.push_back(track);
    }

    void beginSection(Statement& line) {
        line.expectWords(2, "section NAME [like=OTHER]");
        const auto like = line.take("like");
        // The other section is looked up and copied before the new name is entered, so a section
        // cannot be like itself. An existing name is left as it was, and isNew is then false.
        const auto [entry, isNew] = sections_.emplace(line.words()[1], like ? sectionNamed(line, *like) : Section());
        if (!isNew) line.fail("there already is a section \"" + entry->first + "\"");
        // Entries of a std::map do not move when others are added, so this pointer stays good.
        section_ = &entry->second;
        // Without this, lines for a track would go on from the previous section's bars instead of
        // replacing the inherited ones.
        written_.clear();
    }

    void readBars(const Statement& line) {
        const std::vector<std::string>& words = line.words();
        if (words[0] != kChords && !hasTrack(words[0])) line.fail("there is no track \"" + words[0] + "\"");
        if (!section_) line.fail("expected \"section NAME\" first");

        // A track's first line in a section replaces what the section inherited; further lines go on from there.
        std::vector<Bar>& bars = written_[words[0]];
        if (words.size() == 3 && words[1] == "as") {
            if (!section_->contains(words[2])) line.fail("\"" + words[2] + "\" has no bars in this section yet");
            // Replaces what this section has written for the name so far. The copied bars still
            // point at the lines they came from.
            bars = section_->at(words[2]);
        } else {
            // Every "|" opens another bar, so "x - | . x" makes two bars of two slots. A "|" at
            // either end leaves an empty bar, which the check below rejects.
            bars.push_back({&line});
            for (size_t i = 1; i < words.size(); ++i) {
                if (words[i] == "|") {
                    bars.push_back({&line});
                } else {
                    bars.back().slots.push_back(words[i]);
                }
            }
        }
        for (const Bar& bar : bars) {
            // A slot too many or too few would otherwise pass as an odd rhythm.
            constexpr size_t kFinestDivision = 48;
            // Allows 1, 2, 3, 4, 6, 8, 12, 16, 24 or 48 slots; 5 or 7 fail. The test for an empty
            // bar comes first to avoid a division by zero.
            if (bar.slots.empty() || kFinestDivision % bar.slots.size() != 0) {
                line.fail("a bar cannot be divided into " + std::to_string(bar.slots.size()) + " slots");
            }
        }
        (*section_)[words[0]] = bars;
    }

    void play(const Statement& line, const std::string& name) {
        const Section& section = sectionNamed(line, name);
        if (!section.contains(kChords)) line.fail("the section \"" + name + "\" has no chords");
        const std::vector<Bar>& chords = section.at(kChords);
        for (Track& track : score_.tracks) {
            // A track without bars in this section rests until the section is over.
            if (section.contains(track.name)) playBars(track, section.at(track.name), chords);
        }
        // Moves on only after all tracks are laid down, since they share the same start time. The
        // chords alone set the length.
        score_.seconds += secondsAt(static_cast<double>(chords.size()));
    }

    void playBars(Track& track, const std::vector<Bar>& bars, const std::vector<Bar>& chords) const {
        // Two bars repeat four times under eight chord bars, while three fail. readBars stores at
        // least one bar for a name, so the divisor is not 0.
        if (chords.size() % bars.size() != 0) {
            bars.back().line->fail(std::to_string(bars.size()) + " bars do not repeat to fill the section's " +
                                   std::to_string(chords.size()));
        }
        // Starts with nothing held, so a "-" at the start of a section does not lengthen a note
        // from the section before.
        size_t firstHeld = track.notes.size();
        for (size_t index = 0; index < chords.size(); ++index) {
            const Bar& bar = bars[index % bars.size()];
            for (size_t slot = 0; slot < bar.slots.size(); ++slot) {
                // Whole-number division spreads the chords over the bar: with eight slots and two
                // chords, slots 0 to 3 get the first and 4 to 7 the second.
                const Chord chord = chordAt(chords[index], slot * chords[index].slots.size() / bar.slots.size());
                const std::vector<std::string> marks = splitAt(',', bar.slots[slot]);
                // Marks joined by commas share one slot: "x,x" in a bar of four slots gives two
                // marks of an eighth of a bar each.
                const double barsInMark = 1.0 / static_cast<double>(bar.slots.size() * marks.size());
                for (size_t i = 0; i < marks.size(); ++i) {
                    const double position = index + (slot * marks.size() + i) * barsInMark;
                    if (marks[i] != "-") {
                        // A rest also moves this on without adding notes, which ends the hold.
                        firstHeld = track.notes.size();
                        strike(track, *bar.line, marks[i], chord, position);
                    }
                    const double end = score_.seconds + secondsAt(position + barsInMark);
                    for (size_t held = firstHeld; held < track.notes.size(); ++held) {
                        // Worked out anew from the note's start at every mark. With half-second
                        // beats and a gate of 0.9, "x - - ." gives the note 0.45, then 0.9, then
                        // 1.35 seconds, and the rest leaves it there.
                        track.notes[held].length = (end - track.notes[held].start) * track.gate;
                    }
                }
            }
        }
    }

    static Chord chordAt(const Bar& bar, size_t slot) {
        const auto chord = Chord::named(bar.slots[slot]);
        if (!chord) bar.line->fail("\"" + bar.slots[slot] + "\" is not a chord such as C, F#m, G7, Am7 or Bdim");
        return *chord;
    }

    void strike(Track& track, const Statement& line, std::string mark, const Chord& chord, double position) const {
        if (mark == ".") return;
        // Position counts bars from the start of the section: 1.25 is beat 5 and gets 104, 1.125
        // is beat 4.5 and gets 94.
        int velocity = std::fmod(position * kBeatsInBar, 1) == 0 ? kOnBeatVelocity : kOffBeatVelocity;
        if (mark.ends_with('!') || mark.ends_with('?')) {
            velocity = mark.back() == '!' ? kAccentVelocity : kGhostVelocity;
            // Takes the sign off so that keysOf sees the bare mark.
            mark.pop_back();
        }
        for (int key : keysOf(track, line, mark, chord)) {
            // The length of 0 is filled in by playBars right after the strike. Transposing does
            // not change a drum, because playNotes uses the instrument's own key.
            track.notes.push_back({score_.seconds + secondsAt(position), 0, key + track.transpose, velocity});
        }
    }

    static std::vector<int> keysOf(const Track& track, const Statement& line, const std::string& mark,
                                   const Chord& chord) {
        if (track.instrument->isDrum()) {
            if (mark != "x") line.fail("a drum is struck with \"x\", not \"" + mark + "\"");
            return {track.instrument->drumKey};
        }
        if (mark == "x") return chord.voiced(track.baseKey);
        // A single character is tried as a chord degree first; other marks, and characters that
        // are no degree, are read as a key name.
        const auto degree = mark.size() == 1 ? chord.degree(mark[0], track.baseKey) : std::nullopt;
        return {degree ? *degree : line.key(mark)};
    }

    /// Swing stretches the first half of each beat.
    double secondsAt(double bars) const {
        double beat = 0;
        const double part = std::modf(bars * kBeatsInBar, &beat);
        // Maps the first half of a beat onto the swing share and the second half onto what
        // remains. With a swing of 0.6, 0.25 becomes 0.3, 0.5 becomes 0.6 and 0.75 becomes 0.8;
        // with 0.5 nothing changes.
        const double swung = part < 0.5 ? 2 * part * swing_ : 1 - 2 * (1 - part) * (1 - swing_);
        return (beat + swung) * beatSeconds_;
    }

    Score score_;
    double beatSeconds_ = 0.5;
    double swing_ = 0.5;
    std::map<std::string, Section> sections_;
    Section* section_ = nullptr;
    // Kept apart from the section itself so that readBars can tell a track's own bars from
    // inherited ones.
    Section written_;  ///< What the current section has said itself.
};

}  // namespace

Score readScore(const std::string& file, const std::string& text) {
    std::vector<Statement> lines = readStatements(file, text);
    ScoreReader reader;
    for (Statement& line : lines) reader.read(line);
    // A played section has at least one bar of chords and so adds time; 0 means that nothing was
    // played.
    if (reader.score().seconds == 0) throw BakeError(file, 0, "no \"play\" line names the sections to play");
    return reader.score();
}

}  // namespace bake
