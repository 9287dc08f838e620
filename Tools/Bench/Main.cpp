/*
 * Takes all the measurements and prints them as a table or as JSON. Constructing Figures is what
 * runs them, so it comes after parsing: a request for help or a wrong option ends the program
 * before any scene is launched. Printing starts once everything is measured, so a failed
 * measurement leaves just an error message and the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <json/json.h>

#include <iostream>

#include "Bench/Bench.h"
#include "Core/Format.h"

namespace {

using engine::format;
using namespace tools::bench;

// The initialisers run in the order of the fields, so moving a field also moves its measurement.
struct Figures {
    std::vector<SceneFigures> scenes = measureScenes();
    SpriteFigures sprites = measureSprites();
    double titleMs = measureTitleMs();
    double endlessGrowthKiB = measureEndlessGrowthKiB();
};

void printJson(const Figures& figures) {
    Json::Value root;
    for (const SceneFigures& scene : figures.scenes) {
        // The name is the key, so scenes need different names to keep separate entries.
        Json::Value& entry = root["scenes"][scene.name];
        entry["stepMedianUs"] = scene.stepMedianUs;
        entry["stepP99Us"] = scene.stepP99Us;
        entry["drawCallsMax"] = scene.drawCallsMax;
        entry["textureMiB"] = scene.textureMiB;
        entry["loadMs"] = scene.loadMs;
    }
    root["sprites"]["engineMs"] = figures.sprites.engineMs;
    root["sprites"]["floorMs"] = figures.sprites.floorMs;
    root["titleMs"] = figures.titleMs;
    root["endlessGrowthKiB"] = figures.endlessGrowthKiB;
    std::cout << root << '\n';
}

void printTable(const Figures& figures) {
    std::cout << "scene        step median    step p99  draw calls    textures     loading\n";
    for (const SceneFigures& scene : figures.scenes) {
        std::cout << format("%-12s %8.1f us %8.1f us %11d %7.1f MiB %8.0f ms\n", scene.name.c_str(), scene.stepMedianUs,
                            scene.stepP99Us, scene.drawCallsMax, scene.textureMiB, scene.loadMs);
    }
    // Bound by position, so these names must follow the order of the fields in SpriteFigures.
    const auto [engineMs, floorMs] = figures.sprites;
    // The count is written out here and has to match kSprites in Sprites.cpp, as the 30 minutes
    // below have to match measureEndlessGrowthKiB.
    std::cout << format("10,000 sprites: %.2f ms, against %.2f ms in one bare draw call (%.2f times)\n", engineMs,
                        floorMs, engineMs / floorMs)
              << format("launch to the title: %.0f ms\n", figures.titleMs)
              << format("growth over 30 minutes of the endless mode: %.0f KiB\n", figures.endlessGrowthKiB);
}

void printTextures(const Figures& figures) {
    for (const SceneFigures& scene : figures.scenes) {
        std::cout << format("\n%s: %.1f MiB at most, in these textures\n", scene.name.c_str(), scene.textureMiB);
        for (const HeldTexture& texture : scene.textures) {
            std::cout << format("%7.2f MiB %5d x %-5d %s %s\n", texture.mebibytes, texture.width, texture.height,
                                texture.reduced ? "4444" : "8888", texture.name.c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures how fast Nubbo runs and loads, and how much it holds.", "nubbo-bench");
    bool asJson = false;
    bool listTextures = false;
    auto* json = app.add_flag("--json", asJson, "Print the figures as JSON");
    // Excluding the two from each other keeps the plain list of textures out of the JSON on
    // standard output.
    app.add_flag("--textures", listTextures, "After the table, list the textures that each scene held at its most")
        ->excludes(json);
    try {
        app.parse(argc, argv);
        const Figures figures;
        (asJson ? printJson : printTable)(figures);
        if (listTextures) printTextures(figures);
        return 0;
    } catch (const CLI::Success& help) {
        // CLI11 reports a request for help by throwing; exit prints the text and returns 0. This
        // handler has to stand first, as Success is a std::exception too and would otherwise end
        // as an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "nubbo-bench: " << error.what() << '\n';
        return 1;
    }
}
