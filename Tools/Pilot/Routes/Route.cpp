/*
 * Turns a stage's two routes into text and back, and makes lists of timing shifts. In the file, a
 * heading word opens each route and its touches follow as single words. The writer and the reader
 * must agree on that form, so a change to one needs the same change in the other. The shift lists
 * are only filled here; getPlace cycles through them by touch number.
 */
#include "Pilot/Routes/Route.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "Common/ProjectPaths.h"
#include "Core/Format.h"
#include "Drive/Driver.h"

namespace tools {
namespace {

constexpr int kTouchesOnALine = 10;

// A jump at scroll 480 that is held for 14 frames becomes 480J14.
void write(std::ostream& out, const char* name, const Route& route) {
    out << name;
    for (int index = 0; const RouteTouch& touch : route) {
        out << (index++ % kTouchesOnALine == 0 ? "\n    " : " ") << touch.scroll
            << (touch.side == RouteTouch::Side::Jump ? 'J' : 'A') << touch.frames;
    }
    out << '\n';
}

bool parse(const std::string& word, RouteTouch& touch) {
    std::istringstream in(word);
    char side = 0;
    in >> touch.scroll >> side >> touch.frames;
    touch.side = side == 'J' ? RouteTouch::Side::Jump : RouteTouch::Side::Action;
    // Reading the last number to the end of the word sets eof, so 480J14x is refused for its
    // leftover letter, and 480J0 for lasting no time.
    return in && in.eof() && (side == 'J' || side == 'A') && touch.frames > 0;
}

}  // namespace

std::string routeFile(int chapter, int stage) {
    return projectDir() + engine::format("/Tests/Routes/%d-%02d.route", chapter, stage);
}

void saveRoutes(const std::string& file, const StageRoutes& routes) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream out(file);
    out << "// Written by nubbo-pilot solve. A touch is: pixels scrolled, J(ump) or A(ction), frames held.\n";
    write(out, "best", routes.best);
    write(out, "safe", routes.safe);
    // The flush brings out a failed open or write while it can still be thrown; the destructor
    // would swallow it.
    if (!out.flush()) throw DriveError("cannot write " + file);
}

StageRoutes loadRoutes(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw DriveError("there is no route in " + file);

    StageRoutes routes;
    Route* route = nullptr;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line.substr(0, line.find("//")));
        for (std::string word; words >> word;) {
            // A heading holds across lines until the next one, and a touch before the first
            // heading is an error.
            if (word == "best" || word == "safe") {
                route = word == "best" ? &routes.best : &routes.safe;
            } else if (!route || !parse(word, route->emplace_back())) {
                throw DriveError(engine::format("%s:%d: '%s' is no touch", file.c_str(), number, word.c_str()));
            }
        }
    }
    return routes;
}

std::vector<Unsteadiness> Unsteadiness::extremes(int frames) {
    const int late = frames;
    const int early = -frames;
    std::vector<Unsteadiness> all;
    for (const std::vector<int>& shifts : std::vector<std::vector<int>>{
             {late}, {early}, {late, early}, {early, late}, {late, late, early, early}, {early, early, late, late}}) {
        all.emplace_back(shifts);
    }
    return all;
}

Unsteadiness Unsteadiness::random(int frames, unsigned seed) {
    constexpr int kLength = 251;
    std::mt19937 dice(seed);
    std::vector<int> shifts(kLength);
    // With 3 frames, the remainder of 7 runs from 0 to 6, and so the shift from -3 to 3.
    for (int& shift : shifts) shift = static_cast<int>(dice() % (2 * frames + 1)) - frames;
    return Unsteadiness(std::move(shifts));
}

}  // namespace tools
