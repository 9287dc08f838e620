/*
 * Reads the lines of a map from top to bottom and builds a Layout by adding columns at its right
 * end. One Parser serves one text: readSegments takes a file of named segments, readMap a mixture
 * of drawn rows and commands. Both move the same cursor, next_, and share the caller's segments_,
 * in which a segment must be defined before it is used. Drawn rows and the ground that commands
 * make both pass through readDrawing, so the same checks apply to them. The roof and a grade in
 * percent depend on the whole map, and so wait until the last line is read.
 */
#include "Maps/Compiler/Parser.h"

#include <algorithm>
#include <span>
#include <utility>

namespace bake::maps {
namespace {

constexpr char kRowMark = '|';
constexpr int kLongestRun = 1000;
constexpr int kHighestRow = 30;
constexpr int kLowestRoof = 6;
constexpr int kHighestGrade = 99999;
constexpr int kMostPieces = 99;
constexpr int kDefaultGradePercent = 70;

// The plain ground of the standard pieces, in columns.
constexpr int kStartRun = 14;
constexpr int kBeforeMarker = 3;
constexpr int kAfterCheckpoint = 7;
/// The hero runs on for forty columns while the picture fades, and sees fourteen more.
constexpr int kAfterGoal = 54;

bool isRow(const SourceLine& line) {
    return line.text.starts_with(kRowMark);
}

// Rows are written from the top down but columns are filled from the ground up, so the rows are
// taken in reverse. The last row sets the width, and shorter rows are padded. The rows "|.o" and
// "|###" give the columns "#.", "#o" and "#.".
std::vector<Column> readDrawing(std::span<const SourceLine> rows) {
    if (std::ssize(rows) > kHighestRow) rows.front().fail("too many rows: is an empty line missing between drawings?");
    // One less than the text, for the row mark. Trailing blanks are already trimmed, so a pit at
    // the right end counts only if drawn with dots.
    std::vector<Column> columns(rows.back().text.size() - 1);
    if (columns.empty()) rows.back().fail("the ground row is empty: draw a pit with dots");
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::string cells = row->text.substr(1);
        std::ranges::replace(cells, ' ', kEmpty);
        // Must come before the resize, which would silently cut off whatever stands beyond the
        // ground row. Only dots and spaces may stand there.
        if (cells.find_first_not_of(kEmpty, columns.size()) != std::string::npos) {
            row->fail("this row reaches beyond the ground row, which has " + std::to_string(columns.size()) +
                      " columns");
        }
        cells.resize(columns.size(), kEmpty);
        for (size_t i = 0; i < cells.size(); ++i) {
            // The empty cell is tested first because findSymbol gives null for it too.
            if (cells[i] != kEmpty && !findSymbol(cells[i]))
                row->fail(std::string("'") + cells[i] + "' is not in the legend");
            columns[i].cells += cells[i];
            columns[i].origins.push_back(row->origin);
        }
    }
    return columns;
}

// Stages 1 to 12 are normal, 13 is the boss, 14 to 17 are hard and 18 is the hard boss.
const char* tagOf(const MapName& name) {
    if (name.number == kBossStage) return "boss";
    if (name.number == kHardBossStage) return "hard-boss";
    return name.number < kBossStage ? "normal" : "hard";
}

class Parser {
public:
    // The text is split at once, but segments is kept by reference and must outlive the parser.
    Parser(const std::string& file, const std::string& text, Segments& segments)
        : lines_(splitLines(file, text)), segments_(segments) {
        layout_.file = file;
    }

    void readSegments() {
        while (const SourceLine* line = nextLine()) {
            if (line->words[0] != "segment") line->fail("a shared file holds only named segments");
            segment(*line);
        }
    }

    Layout readMap() {
        layout_.name = MapName::ofSource(layout_.file);
        while (const SourceLine* line = nextLine()) {
            if (isRow(*line)) {
                // nextLine has already stepped past this row. Without the step back, drawing would
                // lose the top row, and would fail on a drawing of only one.
                --next_;
                append(drawing(*line));
            } else {
                command(*line);
            }
        }
        addRoof();
        // Rounds down: 70 percent of 155 is 10850 / 100, which gives 108. A grade given as a
        // number of candies has cleared the percentage, and stays as it is.
        if (gradePercent_) layout_.gradeCandy = layout_.candyValue() * *gradePercent_ / 100;
        return std::move(layout_);
    }

private:
    // Passes over empty lines and leaves the cursor just after the line returned. The pointer
    // stays valid because lines_ never changes after construction.
    const SourceLine* nextLine() {
        while (next_ < lines_.size() && lines_[next_].words.empty()) ++next_;
        return next_ < lines_.size() ? &lines_[next_++] : nullptr;
    }

    std::vector<Column> drawing(const SourceLine& opening) {
        // The run ends at the first line that is not a row. An empty line therefore parts two
        // drawings, while a line with only a comment does not, since splitLines drops it.
        const size_t first = next_;
        while (next_ < lines_.size() && isRow(lines_[next_])) ++next_;
        if (next_ == first) opening.fail("the rows of a segment, each beginning with |, come right after its name");
        return readDrawing(std::span(lines_).subspan(first, next_ - first));
    }

    void command(const SourceLine& line) {
        static constexpr std::pair<std::string_view, void (Parser::*)(const SourceLine&)> kCommands[] = {
            {"title", &Parser::title},   {"tag", &Parser::tag},         {"grade", &Parser::grade},
            {"pieces", &Parser::pieces}, {"roof", &Parser::roof},       {"scenery", &Parser::scenery},
            {"use", &Parser::use},       {"segment", &Parser::segment}, {"run", &Parser::run},
            {"gap", &Parser::gap},       {"start", &Parser::start},     {"checkpoint", &Parser::checkpoint},
            {"finish", &Parser::finish},
        };
        // words[0] exists, because nextLine passes over lines without words.
        for (const auto& [word, read] : kCommands) {
            if (word == line.words[0]) return (this->*read)(line);
        }
        line.fail("unknown command \"" + line.words[0] + "\" (a drawn row begins with |)");
    }

    void title(const SourceLine& line) {
        // A line cannot have more words than characters, so this upper limit never applies.
        line.expectWords(2, line.text.size(), "title TEXT");
        // The search starts after the command: in "title tit" it would otherwise find "tit" within
        // "title" itself. Taking the rest of the text keeps the spacing between words.
        layout_.title = line.text.substr(line.text.find(line.words[1], line.words[0].size()));
    }

    void tag(const SourceLine& line) {
        line.expectWords(2, 2, "tag normal|boss|hard|hard-boss");
        if (layout_.name.kind != MapKind::Stage) line.fail("only a stage has a tag");
        if (line.words[1] != tagOf(layout_.name)) {
            line.fail("stage " + twoDigits(layout_.name.number) + " of a chapter is " + tagOf(layout_.name));
        }
    }

    void grade(const SourceLine& line) {
        line.expectWords(2, 2, "grade CANDY, or grade PERCENT%");
        const std::string& word = line.words[1];
        if (word.ends_with('%')) {
            gradePercent_ = line.number(word.substr(0, word.size() - 1), 1, 100);
        } else {
            // The last grade line wins. Without the reset, readMap would overwrite this count with
            // the default percentage.
            gradePercent_.reset();
            layout_.gradeCandy = line.number(word, 0, kHighestGrade);
        }
    }

    void pieces(const SourceLine& line) {
        line.expectWords(2, 2, "pieces COUNT");
        if (!layout_.name.isStreamedBoss()) line.fail("only the first, second and fifth boss stages have pieces");
        layout_.mapCount = line.number(line.words[1], 1, kMostPieces);
    }

    void roof(const SourceLine& line) {
        line.expectWords(2, 2, "roof ROW");
        layout_.roofRow = line.number(line.words[1], kLowestRoof, kHighestRow);
        roofOrigin_ = line.origin;
    }

    void scenery(const SourceLine& line) {
        // Even "none" creates the list, and an empty list is what turns the scattering off. After
        // named scenery, "none" removes nothing.
        if (!layout_.scenery) layout_.scenery.emplace();
        if (line.words.size() == 2 && line.words[1] == "none") return;
        line.expectWords(3, 3, "scenery NAME COLUMN, or scenery none");
        layout_.scenery->push_back({line.words[1], line.number(line.words[2], 0, kLongestRun), line.origin});
    }

    void segment(const SourceLine& line) {
        line.expectWords(2, 2, "segment NAME");
        // emplace leaves an existing segment untouched and reports it. In a map, this also stops a
        // segment from taking the name of a shared one.
        if (!segments_.emplace(line.words[1], drawing(line)).second) {
            line.fail("there is already a segment called " + line.words[1]);
        }
    }

    void use(const SourceLine& line) {
        line.expectWords(2, line.text.size(), "use SEGMENT...");
        for (const std::string& name : std::span(line.words).subspan(1)) {
            const auto found = segments_.find(name);
            if (found == segments_.end()) line.fail("there is no segment called " + name);
            append(found->second);
        }
    }

    void run(const SourceLine& line) {
        line.expectWords(2, 3, "run COLUMNS [PATTERN]");
        ground(line, line.number(line.words[1], 1, kLongestRun), line.words.size() > 2 ? line.words[2] : ".");
    }

    void gap(const SourceLine& line) {
        line.expectWords(2, 2, "gap COLUMNS");
        // A pit still has one cell per column, an empty one in the ground row, since a column's
        // origins must never be empty.
        append(std::vector(line.number(line.words[1], 1, kLongestRun), Column{{kEmpty}, {line.origin}}));
    }

    void start(const SourceLine& line) {
        line.expectWords(1, 1, "start");
        ground(line, kStartRun, ".");
    }

    void checkpoint(const SourceLine& line) { marker(line, kCheckpoint, kAfterCheckpoint); }
    void finish(const SourceLine& line) { marker(line, kGoal, kAfterGoal); }

    // The symbol stands on the ground, in row 1. A checkpoint takes 3 + 1 + 7 = 11 columns, and a
    // finish 3 + 1 + 54 = 58.
    void marker(const SourceLine& line, char symbol, int columnsAfter) {
        line.expectWords(1, 1, line.words[0]);
        ground(line, kBeforeMarker, ".");
        ground(line, 1, {symbol});
        ground(line, columnsAfter, ".");
    }

    /// Plain ground, with the pattern repeated along the top of it.
    void ground(const SourceLine& line, int count, const std::string& pattern) {
        std::string above;
        // The last repeat is cut off at the count: five columns of "o.." give "o..o.". The pattern
        // must not be empty, or the remainder would divide by zero.
        for (int i = 0; i < count; ++i) above += pattern[i % pattern.size()];
        // Both rows carry the command's origin, so a character that is not in the legend is
        // reported at that line.
        const SourceLine rows[] = {{line.origin, kRowMark + above, {}},
                                   {line.origin, kRowMark + std::string(count, kTerrain), {}}};
        append(readDrawing(rows));
    }

    void append(const std::vector<Column>& columns) {
        layout_.columns.insert(layout_.columns.end(), columns.begin(), columns.end());
    }

    void addRoof() {
        if (!layout_.roofRow) return;
        const int roof = *layout_.roofRow;
        for (const Mark& mark : layout_.marks()) {
            // Terrain may reach into the roof's own row, where it becomes part of the roof.
            // Everything else has to stay below it.
            if (mark.row > roof || (mark.row == roof && mark.symbol.role != Role::Terrain)) {
                layout_.failAt(mark.column, mark.row,
                               std::string("the ") + mark.symbol.name + " is not under the roof");
            }
        }
        for (Column& column : layout_.columns) {
            // Brings each column to the same height: with the roof in row 6, cells 0 to 5 are kept
            // or filled with empty ones, and the roof becomes the seventh. The check above has to
            // come first, as this cuts off what is higher.
            column.cells.resize(roof, kEmpty);
            column.cells += kTerrain;
            // Cells that were drawn keep their origins, and added ones point to the roof command.
            column.origins.resize(roof + 1, roofOrigin_);
        }
    }

    std::vector<SourceLine> lines_;
    size_t next_ = 0;
    Segments& segments_;
    Layout layout_;
    std::optional<int> gradePercent_ = kDefaultGradePercent;
    Origin roofOrigin_;
};

}  // namespace

void parseSegments(const std::string& file, const std::string& text, Segments& segments) {
    Parser(file, text, segments).readSegments();
}

Layout parseMap(const std::string& file, const std::string& text, const Segments& shared) {
    // A copy, so that the segments a map defines for itself do not reach other maps.
    Segments segments = shared;
    return Parser(file, text, segments).readMap();
}

}  // namespace bake::maps
