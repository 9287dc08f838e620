/*
 * Turns the command line into DriveOptions and a script, plays the script on a Driver and gives
 * the shell an exit code. describe ties the options to variables in main by reference, so these
 * have to live until parse is done; run then uses what parse has filled in. Bad values, unreadable
 * files and failures in the script travel as exceptions to main, which prints one line to standard
 * error and returns 1.
 */
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "Drive/Driver.h"
#include "Drive/Script.h"

namespace {

using namespace tools;

constexpr int kSmallestSide = 100;

engine::Size parseSize(const std::string& text) {
    // For 960x640 this reads 960, x and 640. The starting zeros catch a text that is cut short:
    // 960 leaves cross at 0, and 960x leaves height at 0, below the smallest side.
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    stream >> width >> cross >> height;
    // Reading the last number has to reach the end of the text, so 960x640px is refused for what
    // follows the 640.
    if (!stream.eof() || cross != 'x' || std::min(width, height) < kSmallestSide ||
        std::max(width, height) > engine::Image::kMaxSide) {
        throw DriveError("--size takes a size such as 960x640, not " + text);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// NAME=FILE: a map drawn as text, in place of the package's map of that name.
void addMap(DriveOptions& options, const std::string& argument) {
    // Splits at the first equals sign, so the file's name may contain others. An empty map name is
    // refused.
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0)
        throw DriveError("--map takes NAME=FILE, such as Chapter1/05=map.txt");
    const std::string file = argument.substr(equals + 1);
    std::ifstream stream(file);
    // Opening a directory can succeed on some systems, so it is tested for separately.
    if (!stream || std::filesystem::is_directory(file)) throw DriveError("--map cannot read " + file);
    // If a name is given twice, the later file replaces the earlier one.
    options.maps[argument.substr(0, equals)].assign(std::istreambuf_iterator<char>(stream), {});
}

// The callbacks keep references to options and run during parse, not here. An exception thrown by
// parseSize or addMap therefore comes out of app.parse.
void describe(CLI::App& app, DriveOptions& options, std::string& script) {
    using Text = const std::string&;
    app.add_option("SCRIPT", script, "The script's file; - is standard input")->required();
    app.add_option_function<std::string>(
        "--size", [&](Text size) { options.size = parseSize(size); }, "The window, such as 960x640");
    // The check runs before the callback, so languageFromCode is given en or ko and nothing else.
    app.add_option_function<std::string>(
           "--lang", [&](Text code) { options.language = engine::languageFromCode(code); }, "The device's language")
        ->check(CLI::IsMember({"en", "ko"}));
    app.add_option("--data-dir", options.dataDir, "The player's files; else a temporary folder");
    app.add_option("--package", options.packageDir, "The game's package; else the baked one")
        ->check(CLI::ExistingDirectory);
    app.add_option("--service", options.service, "The web service's address; else it starts its own");
    app.add_option_function<std::vector<std::string>>(
        "--map",
        [&](const std::vector<std::string>& maps) {
            for (Text map : maps) addMap(options, map);
        },
        "A map drawn as text, NAME=FILE, in place of the package's, such as Chapter1/05=map.txt");
    app.add_option("--seed", options.seed, "Fixes the start time, and with it every random choice");
    app.add_flag_callback(
        "--no-picture", [&] { options.picture = false; }, "Draw nothing, which is faster");
    app.add_flag("--allow-missing", options.allowMissing, "List missing content instead of failing on it");
    app.add_flag_callback(
        "--debug", [&] { options.settings["debug"] = "1"; }, "Show the game's debug log");
    app.footer("Script lines:\n" + describeCommands());
}

void run(const DriveOptions& options, const std::string& script) {
    std::ifstream file;
    if (script != "-") file.open(script);
    // For - the file is never opened, and an unopened stream still counts as good, so this test
    // passes and is_open below picks standard input. The script is tested before the Driver is
    // made, so a wrong name is reported without launching the game.
    if (!file || std::filesystem::is_directory(script)) throw DriveError("cannot read " + script);
    Driver game(options);
    runScript(game, file.is_open() ? file : std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs Nubbo without a window, on a virtual clock, from a script.", "nubbo-drive");
    try {
        DriveOptions options{.picture = true};
        std::string script;
        describe(app, options, script);
        app.parse(argc, argv);
        run(options, script);
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. This handler has to stand before the
        // general one, which would also match it and turn help into an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "nubbo-drive: " << error.what() << '\n';
        return 1;
    }
}
