/*
 * The command line of the pilot: it picks one of four subcommands, runs it and turns the outcome
 * into an exit code. check and endless go through the stages or pieces asked for, print a line for
 * each and add up the faults; journey prints totals, and solve hands over to the route search.
 * Results go to standard output and faults to standard error. Failures deeper down arrive as
 * exceptions, which main reports with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <json/json.h>

#include <iostream>

#include "Core/Format.h"
#include "Drive/Driver.h"
#include "Pilot/Campaign.h"
#include "Pilot/Endless.h"
#include "Pilot/Journey.h"

namespace {

using namespace tools;

// Seconds are kept to a tenth: 12.34 becomes 123.4, is rounded to 123 and gives 12.3. The score
// and the faults are left out.
Json::Value toJson(const StageReport& report) {
    Json::Value entry;
    entry["chapter"] = report.number.chapter;
    entry["stage"] = report.number.stage;
    entry["tag"] = report.tag;
    entry["cleared"] = report.cleared;
    entry["halfStars"] = report.halfStars;
    entry["seconds"] = std::round(report.seconds * 10) / 10.0;
    entry["slackFrames"] = report.slackFrames;
    entry["clearsIdle"] = report.clearsIdle;
    return entry;
}

// A stage number of 0 takes in every listed stage. Returns 0 only if no stage had a fault.
int check(const DriveOptions& options, StageNumber only, bool asJson) {
    Json::Value entries(Json::arrayValue);
    int faults = 0;
    for (const StageNumber number : listStages(only.chapter)) {
        if (only.stage != 0 && number.stage != only.stage) continue;
        // A new game for each, so that no stage's result depends on those before it.
        Driver game(options);
        const StageReport report = checkStage(game, number);
        const std::string name = engine::format("%d-%02d", number.chapter, number.stage);
        entries.append(toJson(report));
        if (!asJson) {
            // std::endl flushes, so each result shows as soon as its stage is done, even when the
            // output is piped.
            std::cout << engine::format("%s  %d half stars  %5d candies  %5.1f s  slack %d", name.c_str(),
                                        report.halfStars, report.score, report.seconds, report.slackFrames)
                      << std::endl;
        }
        // Kept off standard output, which must hold nothing but the document when JSON is asked
        // for.
        for (const std::string& fault : report.faults) std::cerr << name << ": " << fault << '\n';
        faults += static_cast<int>(report.faults.size());
    }
    // Without this a mistyped number would check nothing, find no faults and pass. The entries are
    // gathered in text mode too, so the test holds for both.
    if (entries.empty()) throw DriveError("there is no such stage");
    if (asJson) std::cout << entries << '\n';
    return faults == 0 ? 0 : 1;
}

// For both numbers 0 means all. Piece 3 of level 2 is reported as Endless2/03, with one speed,
// touch count and slack for each of its runs.
int checkEndless(const DriveOptions& options, int level, int only) {
    int faults = 0;
    int checked = 0;
    for (const EndlessPiece& piece : listPieces(level)) {
        if (only != 0 && piece.number != only) continue;
        ++checked;
        const PieceReport report = checkPiece(options, piece);
        const std::string name = engine::format("Endless%d/%02d", piece.level, piece.number);
        std::string line = engine::format("%s  %d columns", name.c_str(), report.columns);
        for (const PieceRun& run : report.runs) {
            line += engine::format("  at %.0f: %d touches, slack %d", run.speed, run.touches, run.slackFrames);
        }
        std::cout << line << std::endl;
        for (const std::string& fault : report.faults) std::cerr << name << ": " << fault << '\n';
        faults += static_cast<int>(report.faults.size());
    }
    // Counted apart from the faults, so that a choice matching no piece fails and doesn't pass as
    // faultless.
    if (checked == 0) throw DriveError("there is no such piece");
    return faults == 0 ? 0 : 1;
}

int journey(const DriveOptions& options) {
    Driver game(options);
    const JourneyReport report = playJourney(game, std::cout);
    std::cout << engine::format("%d stages cleared with %d half stars, %d fights lost on the way", report.stagesCleared,
                                report.halfStars, report.fightsLost)
              << std::endl;
    std::cout << engine::format("achievements: %d of %d", report.achievementsHeld, report.achievementsListed);
    if (!report.achievementsMissing.empty()) std::cout << ", missing";
    for (const int id : report.achievementsMissing) std::cout << ' ' << id;
    std::cout << std::endl;
    // The ending alone decides the exit code. Lost fights and missing achievements are printed but
    // don't fail the journey.
    if (report.sawEnding) return 0;
    std::cerr << "nubbo-pilot: the journey ended without the ending\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Nubbo through touches alone, to prove that it can be played.", "nubbo-pilot");
    // Exactly one subcommand must be given, which is why the code after the three tests below can
    // take it to be solve.
    app.require_subcommand(1);
    DriveOptions options;
    app.add_flag("--allow-missing", options.allowMissing, "List missing content instead of failing on it");
    app.add_option("--seed", options.seed, "Gives other dice, and so other boss fights");
    // Shared by the subcommands: endless stores its level in chapter and its piece in stage.
    StageNumber number;
    bool asJson = false;

    CLI::App* solving = app.add_subcommand("solve", "Search for a stage's routes, and store them under Tests/Routes");
    solving->add_option("chapter", number.chapter, "From 1")->required();
    solving->add_option("stage", number.stage, "From 1")->required();

    CLI::App* checking = app.add_subcommand("check", "Replay the stored routes and fight the bosses");
    checking->add_option("chapter", number.chapter, "Only this chapter");
    checking->add_option("stage", number.stage, "Only this stage");
    checking->add_flag("--json", asJson, "Print the results as JSON");

    CLI::App* endless = app.add_subcommand(
        "endless", "Play each piece of the endless mode alone, at the slowest and fastest speeds of its level");
    endless->add_option("level", number.chapter, "Only this level");
    endless->add_option("piece", number.stage, "Only this piece");

    CLI::App* journeying =
        app.add_subcommand("journey", "Play from a first launch through every menu step and chapter to the ending");

    try {
        app.parse(argc, argv);
        if (*checking) return check(options, number, asJson);
        if (*journeying) return journey(options);
        if (*endless) return checkEndless(options, number.chapter, number.stage);
        Driver game(options);
        return solveStage(game, number, std::cout) ? 0 : 1;
    } catch (const CLI::Success& help) {
        // Asking for help also ends parsing with an exception. It is caught ahead of
        // std::exception, its base, so that the help is printed and the exit code is 0.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "nubbo-pilot: " << error.what() << '\n';
        return 1;
    }
}
