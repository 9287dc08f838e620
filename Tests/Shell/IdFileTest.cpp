// The install's id is the key of every save, and the driver stands in for the shell: both read whatever stands in the
// id's place alike, and either hand the game the same id or stop with the same line, having written nothing.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "App/PlatformHelper.h"
#include "Common/SocketFile.h"
#include "Core/Format.h"
#include "Drive/Driver.h"
#include "Shell/ShellTest.h"

namespace {

namespace fs = std::filesystem;
using engine::format;
using namespace testing;

constexpr char kId[] = "0123456789abcdef0123456789abcdef";

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Every name below a folder with what stands there, its size and when it last changed; nothing is read or followed.
void lookBelow(const fs::path& dir, const fs::path& name, std::map<std::string, std::string>& found) {
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / name)) {
        struct stat status {};
        lstat(entry.path().c_str(), &status);
        const fs::path below = name / entry.path().filename();
        found[below] =
            format("mode %o, %lld bytes, changed %lld.%09ld", status.st_mode, static_cast<long long>(status.st_size),
                   static_cast<long long>(status.st_mtim.tv_sec), status.st_mtim.tv_nsec);
        if (S_ISDIR(status.st_mode)) lookBelow(dir, below, found);
    }
}

std::map<std::string, std::string> namesIn(const std::string& dir) {
    std::map<std::string, std::string> found;
    lookBelow(dir, "", found);
    return found;
}

class IdFileTest : public ShellTest {
protected:
    /// "id <the id it hands the game>", or the line it stops with.
    std::string driversVerdict() const {
        try {
            tools::Driver game({.dataDir = dataDir, .service = tools::kNoService});
            return "id <" + nubbo::PlatformHelper::getUniqueID() + ">";
        } catch (const tools::DriveError& error) {
            return error.what();
        }
    }

    /// The same for the shell, which says the id that it hands the game, or stops with one line and status 1.
    std::string shellsVerdict() {
        startProbe("calls");
        if (const std::optional<std::string> id = shell->readLineWith("id before ")) {
            shell->stop();
            return "id " + id->substr(std::string_view("id before ").size());
        }
        EXPECT_EQ(shell->wait(), 1);
        // The VM's note of the options that the fixture gives it is the only other line.
        const std::string said = std::regex_replace(shell->output(), std::regex("NOTE: Picked up [^\n]*\n"), "");
        EXPECT_THAT(said, MatchesRegex("nubbo: [^\n]*\n"));
        return std::regex_replace(said, std::regex("^nubbo: |\n$"), "");
    }
};

TEST_F(IdFileTest, TheShellAndTheDriverReadEveryIdAlikeAndStopAtTheSameFilesBeforeWriting) {
    using Put = std::function<void(const std::string& path)>;
    const struct {
        const char* what;
        Put put;
        /// Why both stop; the id is used when empty.
        const char* why;
    } cases[] = {
        {"the id and a line break", [](const std::string& path) { writeFile(path, kId + std::string("\n")); }, ""},
        // As on a drive that is not mounted yet.
        {"a link that leads nowhere",
         [this](const std::string& path) { fs::create_symlink(scratch / "unmounted/unique-id", path); },
         "a link that leads nowhere"},
        {"a link in a loop", [](const std::string& path) { fs::create_symlink("unique-id", path); },
         "a link in a loop"},
        {"a socket", [](const std::string& path) { ASSERT_TRUE(tools::leaveSocketAt(path)); }, "not a plain file"},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a plain file"},
        {"a byte after the id that is no text",
         [](const std::string& path) { writeFile(path, kId + std::string("\xff")); }, "not an id"},
        {"the id and 40 MiB of spaces",
         [](const std::string& path) { writeFile(path, kId + std::string(40 << 20, ' ')); }, "too large for an id"},
        {"a sparse file of 64 GiB",
         [](const std::string& path) {
             writeFile(path, kId);
             fs::resize_file(path, std::uintmax_t{64} << 30);
         },
         "too large for an id"},
    };
    for (const auto& [what, put, why] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        put(dataDir + "/unique-id");
        const std::map<std::string, std::string> before = namesIn(dataDir);
        const std::string verdict =
            *why ? format("cannot use the data folder %s (%s/unique-id: %s)", dataDir.c_str(), dataDir.c_str(), why)
                 : format("id <%s>", kId);

        EXPECT_EQ(driversVerdict(), verdict);
        if (*why) {
            EXPECT_EQ(namesIn(dataDir), before) << "the driver";
        }
        EXPECT_EQ(shellsVerdict(), verdict);
        if (*why) {
            EXPECT_EQ(namesIn(dataDir), before) << "the shell";
        }
    }
}

}  // namespace
