/*
 * Runs a probe through the shell and checks what passes between the game and the Java side:
 * strings and numbers in calls, the player's id, opened addresses and posts. The probe prints its
 * findings as lines, which the tests pick by prefix, and the rest is read from files in the data
 * folder. The opener found first on the PATH is a script, so no browser or mail program starts.
 */
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "Files/Files.h"
#include "Graphics/Image.h"
#include "Shell/ShellTest.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;

class JavaTest : public ShellTest {
protected:
    /// Puts an opener on the PATH that only notes its arguments.
    void SetUp() override {
        ShellTest::SetUp();
        // Notes the number of arguments and the first one, so an address that was split on its way
        // shows up as a count other than 1.
        std::ofstream(scratch / "xdg-open") << "#!/bin/sh\necho \"$# $1\" >> " << scratch / "opened"
                                            << "\n";
        fs::permissions(scratch / "xdg-open", fs::perms::owner_all);
        // The scratch folder comes first, so the script is found before any real xdg-open.
        environment["PATH"] = scratch.path() + ":" + getenv("PATH");
    }

    static std::string textOf(const std::string& path) { return engine::readTextFile(path).value_or(""); }

    /// As the shell names its posts.
    static std::string today() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::ostringstream date;
        date << std::put_time(&local, "%F");
        return date.str();
    }
};

TEST_F(JavaTest, CallsCrossInBothDirectionsWhateverTheyCarry) {
    startProbe("calls");
    EXPECT_EQ(lineWith("store "), "store GOOGLE");
    // The code points are chosen for trouble: 0 would end a C string, and 1f600 takes two chars in
    // Java.
    EXPECT_EQ(lineWith("mixed "), "mixed ac00,0,1f600,fffd,21 -7 0.5 true [0, -1]");
    EXPECT_EQ(lineWith("echo "), "echo 가😀");
    EXPECT_EQ(lineWith("null "), "null <>");
    EXPECT_EQ(lineWith("refused "), "refused 0 0 0 0");
    EXPECT_EQ(lineWith("thread "), "thread attached");
    EXPECT_EQ(lineWith("echoed "), "echoed 256");
}

TEST_F(JavaTest, TheShellHasEveryServiceAndOpensOnlyWebAndMailAddresses) {
    startProbe("calls");
    // No id on the first launch; the second launch at the end of the test gets the one kept in the
    // file.
    EXPECT_EQ(lineWith("id before"), "id before <>");
    // Waits until the scene runs, so that the output searched next covers the whole start.
    lineWith("scene entered");
    EXPECT_THAT(shell->output(), Not(HasSubstr("the shell lacks")));
    EXPECT_THAT(textOf(dataDir + "/analytics.log"), HasSubstr("\tevent\tshop\tmain_page\t\t0\n"));

    // A command line put through a shell would act on the "$(c)" and the ";".
    const std::string link = "1 https://example.org/a?b=$(c);d\n";
    const std::string mail = "1 mailto:help@example.org?subject=A%20%26%20B&body=1%0A2\n";
    // The two openers run as separate processes and may finish in either order, so the wait is for
    // the length of both lines together.
    eventually([&] { return textOf(scratch / "opened").size() >= (link + mail).size(); });
    EXPECT_THAT(textOf(scratch / "opened"), AnyOf(link + mail, mail + link));

    shell->stop();
    EXPECT_EQ(fs::status(dataDir + "/unique-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    startProbe("calls");
    EXPECT_EQ(lineWith("id before"), "id before <secret>");
}

TEST_F(JavaTest, APostComesBackAsAResultAndLeavesItsPictureAndText) {
    startProbe("post");
    // Each call moves on to a later line, so the two results are checked in the order in which
    // they came.
    EXPECT_EQ(lineWith("result "), "result 101 1 locked 0");
    EXPECT_EQ(lineWith("result "), "result 100 1 locked 0");

    int posts = 0;
    for (fs::path file : fs::directory_iterator(dataDir + "/Posts")) {
        if (file.extension() != ".jpg") continue;
        ++posts;
        const std::optional<engine::Image> picture = engine::Image::load(file.string());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 64);
        // JPEG does not keep colours exactly, so the pixel need only be nearly pure red against
        // green: with red at 255, green must be below 15.
        EXPECT_GT(picture->getPixel(30, 20).r - picture->getPixel(30, 20).g, 240);
        // Changes the path itself from picture to text, so it comes after the picture has been
        // loaded.
        EXPECT_THAT(textOf(file.replace_extension(".txt")), StartsWith("별 \"셋\" http"));
    }
    EXPECT_EQ(posts, 2);
}

TEST_F(JavaTest, APostThatCannotBeSavedFails) {
    fs::create_directories(dataDir);
    // A plain file where the folder should be leaves no place for the post; the second number of
    // the result turns to 0.
    std::ofstream(dataDir + "/Posts") << "in the way";
    startProbe("post");
    EXPECT_EQ(lineWith("result "), "result 101 0 locked 0");
}

// An open of a pipe for writing would wait for a reader for good, and a link could lead anywhere: a post goes only to
// files that it makes.
TEST_F(JavaTest, APostIsWrittenOnlyToFilesThatItMakes) {
    const std::string posts = dataDir + "/Posts/" + today() + "-facebook-";
    fs::create_directories(dataDir + "/Posts");
    // Number 1 is taken by its text and number 2 by its picture, so the post must move on to 3 for
    // both of its files.
    ASSERT_EQ(mkfifo((posts + "1.txt").c_str(), 0600), 0);
    fs::create_symlink(scratch / "elsewhere.jpg", posts + "2.jpg");
    startProbe("post");
    EXPECT_EQ(lineWith("result "), "result 101 1 locked 0");
    EXPECT_TRUE(fs::is_fifo(posts + "1.txt"));
    // Opening the link for writing would have created this file.
    EXPECT_FALSE(fs::exists(scratch / "elsewhere.jpg"));
    EXPECT_THAT(textOf(posts + "3.txt"), StartsWith("별"));
}

}  // namespace
