#include "Pilot/Endless.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Bake/Maps/Compiler/Catalogue.h"
#include "Bake/Maps/Compiler/Parser.h"
#include "Bake/Maps/Compiler/Sketch.h"
#include "Common/ProjectPaths.h"
#include "Common/TempDir.h"
#include "Core/Format.h"
#include "DataModule/Json.h"
#include "DataModule/Progress/ZoChapterWrapper.h"
#include "DataModule/ZoDataManager.h"
#include "Drive/Driver.h"
#include "Drive/PackageOverlay.h"
#include "Files/Files.h"
#include "Pilot/Routes/Replay.h"
#include "Pilot/Search/Planner.h"
#include "Play/Hero/Nubbo.h"
#include "Play/PlayManager/PlayManager.h"
#include "Play/PlayManager/Tuning.h"
#include "Play/Screens/BlitzScreen/BlitzLevels.h"
#include "Play/Screens/PlayScene.h"
#include "Scene/Director.h"

namespace tools {

using namespace nubbo;

namespace {

constexpr char kMapList[] = "data/MapList.json";
/// The file of the first level's only piece.
constexpr char kOnlyPiece[] = "data/Maps/Blitz_01_01.nubbomap";
/// All pieces are played once a third chapter is open, and with the pictures of every chapter.
constexpr int kChaptersForAllPieces = 3;
/// More than this is not measured.
constexpr int kMostSlack = 4;
constexpr unsigned kRandomHands = 2;
constexpr char kPlayButton[] = "Play_challenge.png";
constexpr float kSpeedTolerance = 0.5f;

/// The later levels come at speeds that ask for quicker hands.
int slackNeededAt(int level) {
    return level <= 2 ? 3 : 2;
}

/// Longer than a mover's reach, so that none of the piece's sets off before the hero runs.
constexpr int kLeadColumns = 30;

std::string pieceSource(int level, int number) {
    return contentDir() + format("/Maps/Endless%d/%02d.map", level, number);
}

std::string readSource(const std::string& file) {
    const std::optional<std::string> text = readTextFile(file);
    if (!text) throw DriveError("cannot read " + file);
    return *text;
}

/// The shared segments, which a map may also define itself.
std::string sharedSegments() {
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(contentDir() + "/Maps/Segments")) {
        text += readSource(entry.path().string()) + "\n";
    }
    return text;
}

/// The piece after the lead, as the only piece of the first level.
std::string compilePiece(const EndlessPiece& piece) {
    const std::string text = sharedSegments() + format("run %d\n", kLeadColumns) + piece.text;
    const std::string catalogue = readSource(contentDir() + "/" + bake::maps::kCatalogueSource);
    return bake::maps::compileSketch("Endless1/01", text, catalogue).bytes;
}

/// A level brings in the objects of the chapter of its number, as the campaign does.
void checkObjects(const EndlessPiece& piece, PieceReport& report) {
    const std::string file = format("Maps/Endless%d/%02d.map", piece.level, piece.number);
    const int chapter = bake::maps::parseMap(file, sharedSegments() + piece.text, {}).chapterNeeded();
    if (chapter > piece.level) {
        report.faults.push_back(format("it has objects of chapter %d, after level %d", chapter, piece.level));
    }
}

Json::Value readMapList(const std::string& package) {
    const std::optional<std::string> text = readTextFile(package + "/" + kMapList);
    const std::optional<Json::Value> list = text ? json::parse(*text) : std::nullopt;
    if (!list) throw DriveError("the package has no readable " + std::string(kMapList) + ": bake it first");
    return *list;
}

void writeFile(const TempDir& dir, const std::string& file, const std::string& bytes) {
    // The overlay holds links to the package, and writing through one would change the package itself.
    std::filesystem::remove(dir / file);
    if (!(std::ofstream(dir / file, std::ios::binary) << bytes)) throw DriveError("cannot write " + file);
}

/// The package, with the piece as the only one that the endless mode draws.
std::unique_ptr<TempDir> packageOfPiece(const std::string& package, const EndlessPiece& piece) {
    std::unique_ptr<TempDir> overlay = overlayMaps(package, {});
    Json::Value list = readMapList(package);
    list["blitz"] = Json::arrayValue;
    list["blitz"][0]["normalCount"] = 1;
    list["blitz"][0]["totalCount"] = 1;
    writeFile(*overlay, kMapList, json::toCompactText(list));
    writeFile(*overlay, kOnlyPiece, compilePiece(piece));
    return overlay;
}

PlayScene& runningScene() {
    auto* scene = dynamic_cast<PlayScene*>(Director::get().getRunningScene());
    if (!scene) throw DriveError("the endless mode is not showing");
    return *scene;
}

/// Through the mission card to the countdown, with the hero at `speed` as the stream would have it after some pieces.
PlayScene& enter(Driver& game, float speed) {
    game.screen(SCENE_BLITZ);
    game.untilFrame(kPlayButton);
    game.tapFrame(kPlayButton);
    PlayScene& scene = runningScene();
    Nubbo& hero = *scene.getNubbo();
    while (hero.getCharacterBaseVelocity() + kSpeedTolerance < speed) hero.speedUpInBlitz();
    if (std::abs(hero.getCharacterBaseVelocity() - speed) > kSpeedTolerance) {
        throw DriveError(format("the stream has no speed of %.0f, only %.0f", speed, hero.getCharacterBaseVelocity()));
    }
    return scene;
}

/// Where the replay stops: with the hero's body in the last two columns, which are safe ground.
float endScroll(const Course& course) {
    return static_cast<float>((course.columns - 1) * kTileSize) - course.heroX;
}

/// Why one run does not get through, if it does not: hurt, stopped, or still in the air at the end, where any piece
/// may follow.
std::optional<std::string> failureOf(Driver& game, float speed, const Route& route, const Unsteadiness& hands,
                                     float lastScroll) {
    PlayScene& scene = enter(game, speed);
    const RunResult run = replay(game, route, hands, lastScroll);
    if (run.firstMishapColumn >= 0) {
        return format("is hurt or stopped at column %d of the piece", run.firstMishapColumn - kLeadColumns);
    }
    if (!run.reachedGoal) return format("ends at column %d of the piece", run.column - kLeadColumns);
    if (scene.getNubbo()->getJumpingState() != JUMPING_GROUND) return std::string("is in the air at the end");
    if (scene.getPlayState() != PLAY_STATE_PLAYING) return std::string("has stopped the run");
    return std::nullopt;
}

/// The first way of being unsteady that fails, if one does. The random ones are such as the search has never seen.
std::optional<std::string> findSlip(Driver& game, float speed, const Route& route, int frames, float lastScroll) {
    std::vector<Unsteadiness> allHands{Unsteadiness()};
    for (const Unsteadiness& hands : Unsteadiness::extremes(frames)) allHands.push_back(hands);
    for (unsigned seed = 0; seed < kRandomHands; ++seed) allHands.push_back(Unsteadiness::random(frames, seed));
    for (const Unsteadiness& hands : allHands) {
        if (auto failure = failureOf(game, speed, route, hands, lastScroll)) return failure;
    }
    return std::nullopt;
}

/// Plans with the most slack first, until the real game confirms a route.
void checkAt(Driver& game, int level, float speed, PieceReport& report) {
    const Course course(enter(game, speed), false);
    report.columns = course.columns - kLeadColumns;
    const float lastScroll = endScroll(course);
    std::string failure;
    for (int slack = kMostSlack; slack >= slackNeededAt(level); --slack) {
        const Plan plan = planRoute(course, slack, lastScroll);
        if (!plan.found) {
            failure = format("no way past column %d", plan.lastColumn - kLeadColumns);
            continue;
        }
        const std::optional<std::string> slip = findSlip(game, speed, plan.route, slack, lastScroll);
        if (!slip) return report.runs.push_back({speed, static_cast<int>(plan.route.size()), slack});
        failure = format("%d frames off, the planned route ", slack) + *slip;
    }
    report.faults.push_back(format("at %.0f pixels a second, %s", speed, failure.c_str()));
}

void unlockAllPieces(Driver& game) {
    game.prepare();
    ZoChapterWrapper& progress = *ZoDataManager::get()->getChapterWrapper();
    for (int chapter = 0; chapter < kChaptersForAllPieces; ++chapter) progress.setChapterUnLock(chapter);
    progress.save();
    if (!PlayManager::areAllBlitzMapsOpen()) throw DriveError("opening three chapters does not open every piece");
}

/// The level of each piece of a run as the game's stream chooses them, in which each level lasts as few or as many
/// pieces as it can: `longest` holds that choice for each time that a level begins, and the run ends when they are used
/// up.
std::vector<int> levelsOfRun(const std::vector<bool>& longest, int levelCount) {
    std::size_t drawn = 0;
    BlitzLevels run(levelCount, [&](int range) {
        const bool isLong = drawn < longest.size() && longest[drawn];
        ++drawn;
        return isLong ? range - 1 : 0;
    });
    std::vector<int> levels;
    for (int level = run.nextLevel(); drawn <= longest.size(); level = run.nextLevel()) levels.push_back(level);
    return levels;
}

int levelCountOf(const std::string& package) {
    return static_cast<int>(readMapList(package)["blitz"].size());
}

}  // namespace

std::vector<EndlessPiece> listPieces(int onlyLevel) {
    const Json::Value list = readMapList(packageDir());
    std::vector<EndlessPiece> pieces;
    for (int level = 1; level <= static_cast<int>(list["blitz"].size()); ++level) {
        if (onlyLevel != 0 && level != onlyLevel) continue;
        const Json::Value& counts = list["blitz"][level - 1];
        for (int number = 1; number <= counts["totalCount"].asInt(); ++number) {
            const bool early = number <= counts["normalCount"].asInt();
            pieces.push_back({level, number, early, readSource(pieceSource(level, number))});
        }
    }
    return pieces;
}

PieceSpeeds speedsOfLevel(int level) {
    return speedsOfLevel(level, PlayManager::get()->getBlitzLevelCount());
}

PieceSpeeds speedsOfLevel(int level, int levelCount) {
    const GeneralTuning& tune = tuning();
    // As far as the last level's second coming when every level lasts as long as it can: then every run of that
    // length is tried, each level as short or as long as it can be.
    const int starts = levelCount + 2;
    const std::vector<int> longest = levelsOfRun(std::vector<bool>(starts, true), levelCount);
    const std::size_t pieces = longest.size();

    int first = static_cast<int>(pieces);
    int last = -1;
    for (unsigned choice = 0; choice < 1u << starts; ++choice) {
        std::vector<bool> choices;
        for (int start = 0; start < starts; ++start) choices.push_back((choice >> start & 1) != 0);
        std::vector<int> levels = levelsOfRun(choices, levelCount);
        levels.resize(std::min(levels.size(), pieces), -1);
        for (int index = 0; index < std::ssize(levels); ++index) {
            if (levels[index] != level - 1) continue;
            first = std::min(first, index);
            last = std::max(last, index);
        }
    }
    if (last < 0) throw DriveError(format("the endless mode never reaches level %d", level));
    const auto speedOf = [&](int index) {
        return tune.BLITZ_MAP_DEFAULT_VELOCITY + static_cast<float>(index) * tune.BLITZ_MAP_ADDED_VELOCITY_PER_LEV;
    };
    return {speedOf(first), speedOf(last)};
}

PieceReport checkPiece(const DriveOptions& options, const EndlessPiece& piece) {
    const std::string wholePackage = options.packageDir.empty() ? packageDir() : options.packageDir;
    const std::unique_ptr<TempDir> package = packageOfPiece(wholePackage, piece);
    DriveOptions own = options;
    own.packageDir = package->path();
    Driver game(own);
    if (!piece.early) unlockAllPieces(game);

    PieceReport report{piece.level, piece.number};
    checkObjects(piece, report);
    game.prepare();
    // The game plays the piece alone, but meets it at the speeds of the whole stream.
    const PieceSpeeds speeds = speedsOfLevel(piece.level, levelCountOf(wholePackage));
    for (const float speed : {speeds.slowest, speeds.fastest}) checkAt(game, piece.level, speed, report);

    const Course course(enter(game, speeds.slowest), false);
    if (!failureOf(game, speeds.slowest, {}, {}, endScroll(course))) {
        report.faults.emplace_back("it is passed with no touch at all");
    }
    return report;
}

}  // namespace tools
