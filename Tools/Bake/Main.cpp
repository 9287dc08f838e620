/*
 * Fills the options with defaults, lets the command line override them, runs the bake and reports
 * how it went. Progress and the summary go to standard output and errors to standard error. The
 * exit code is 0 only if no job failed and at least one was baked or up to date, apart from what
 * CLI11 returns for its own exits.
 */
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "Common/ProjectPaths.h"
#include "Core/Baker.h"
#include "Steps.h"

namespace {

// Goes back to the first column and erases the line, so a short job name leaves no tail of a
// longer one.
constexpr char kClearLine[] = "\r\033[K";
constexpr int kMostJobs = 1024;

void showProgress(const std::string& job, int done, int total) {
    std::cout << kClearLine << "Baking [" << done << '/' << total << "] " << job << std::flush;
}

}  // namespace

int main(int argc, char** argv) try {
    bake::BakeOptions options{{tools::contentDir(), tools::projectDir() + "/build"}};
    // `hardware_concurrency` may return 0 when the number is unknown, and then one job runs at a
    // time.
    options.threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));

    CLI::App app("Bakes Content/ into build/package/ and build/packs/, redoing only what changed.");
    app.add_option("--contact-sheets", options.folders.contactSheets, "Also draw labelled pictures of the art there")
        ->type_name("DIR");
    app.add_option("--only", options.only, "Run only the jobs whose \"step/name\" contains this text");
    // The command line wins over the environment variable, and that wins over the number of
    // threads set above.
    app.add_option("--jobs", options.threads, "How many jobs run at once")
        ->envname("NUBBO_JOBS")
        ->check(CLI::Range(1, kMostJobs));
    app.add_option("--content", options.folders.content, "The sources")->check(CLI::ExistingDirectory);
    app.add_option("--output", options.folders.output, "Where package/ and packs/ go")->type_name("DIR");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "nubbo-bake: " + std::string(error.what()) + '\n'; });
    // Returns from `main` on a bad option and after --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    const bool isTerminal = isatty(STDOUT_FILENO) != 0;
    // Without a terminal the callback stays unset, which keeps the control codes out of a log or a
    // pipe.
    if (isTerminal) options.onProgress = showProgress;
    const bake::BakeResult result = bake::runBake(bake::allSteps(), options);
    if (isTerminal) std::cout << kClearLine << std::flush;

    for (const std::string& error : result.errors) std::cerr << error << '\n';
    if (!result.errors.empty()) return 1;
    if (result.baked + result.upToDate == 0) {
        std::cerr << "nubbo-bake: no job's name contains \"" << options.only << "\"\n";
        return 1;
    }
    std::cout << "Baked " << result.baked << ", " << result.upToDate << " up to date.\n";
    return 0;
} catch (const std::exception& error) {
    std::cerr << "nubbo-bake: " << error.what() << '\n';
    return 1;
}
