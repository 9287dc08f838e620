/*
 * Reads the command line and then either serves until a signal comes or grants one skin and ends.
 * Both ways open the same database and packs first, so a grant can be made by a second process
 * beside a running service. Errors travel as exceptions to main(), which prints them and returns
 * 1.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "Database.h"
#include "Listener.h"
#include "Notices.h"
#include "Packs.h"
#include "Routes.h"
#include "Wallets.h"

namespace {

using namespace service;

constexpr int kLastPort = 65535;

// Goes up two levels from the program's real path: for /srv/x/bin/program, "packs" gives
// /srv/x/packs. The working directory plays no part.
std::string besideProgramFolder(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

struct Options {
    std::string database;
    std::string packs = besideProgramFolder("packs");
    std::string notices = besideProgramFolder("notices");
    std::string host = "127.0.0.1";
    int port = 0;
    std::string skin;
    std::string winner;
};

// The app keeps references to the options, which therefore have to live until parsing is over.
// Defaults shown in the help are captured here, from the values that the options hold now.
void describe(CLI::App& app, Options& options) {
    app.add_option("--db", options.database, "The SQLite file of the wallets; made when missing")->required();
    app.add_option("--packs", options.packs, "The folder of the content packs")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--notices", options.notices, "The folder of the notices")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port; 0, the default, takes a free one")
        ->check(CLI::Range(0, kLastPort));
    auto* skin = app.add_option("--grant-skin", options.skin, "Grant the event skin of this pack, and do not serve");
    auto* winner = app.add_option("--to", options.winner, "Who wins it: the SHA-256 of an id, or \"everyone\"");
    // Each option needs the other, so giving just one is a parse error.
    skin->needs(winner);
    winner->needs(skin);
}

void serveUntilSignalled(const Options& options, Wallets& wallets, Packs& packs) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT}) sigaddset(&signals, signal);
    // Threads inherit the mask of the thread that starts them, so the listener's threads have the
    // signals blocked too.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Declared before the listener, so it is destroyed after it, when no handler can use it any
    // more.
    const Notices notices(options.notices);
    const Listener listener(options.host, options.port,
                            [&](httplib::Server& server) { addRoutes(server, wallets, packs, notices); });
    std::puts(listener.address().c_str());
    // Output to a pipe is buffered, so without the flush a waiting parent process would not see
    // the address while the service runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
}

void run(const Options& options) {
    // To SQLite an empty name means a database that is thrown away at the end.
    if (options.database.empty()) throw std::runtime_error("--db needs the name of a file");
    Database database(options.database);
    Wallets wallets(database);
    Packs packs(options.packs, database);
    if (options.winner.empty() && options.skin.empty()) {
        serveUntilSignalled(options, wallets, packs);
    } else if (packs.find(options.skin)) {
        wallets.grantSkin(options.skin, options.winner);
    } else {
        throw std::runtime_error("there is no pack " + options.skin + " in " + options.packs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Nubbo's web service. Its first line of output is its address.", "nubbo-service");
    try {
        Options options;
        describe(app, options);
        app.parse(argc, argv);
        run(options);
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nubbo-service: %s\n", error.what());
        return 1;
    }
}
