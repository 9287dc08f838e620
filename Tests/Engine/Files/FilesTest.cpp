/*
 * Checks how files reach the engine, from raw reads up to parsed XML and property lists. Tests
 * write into the package folder and name files by relative or absolute path. Failure comes back as
 * a value, and the XML and property list loaders also file a report. takeReports hands the reports
 * over and clears them, so one step's reports must be taken before the next step is checked.
 */
#include <sys/stat.h>

#include <filesystem>

#include "Common/SocketFile.h"
#include "Core/BackgroundWork.h"
#include "Engine/ContentTest.h"
#include "Files/Files.h"
#include "Files/PropertyList.h"
#include "Files/XmlReader.h"

namespace engine {
namespace {

using FilesTest = ContentTest;

TEST_F(FilesTest, ReadsFromThePackageOrAnAbsolutePathButNeverAFolder) {
    // The length is given because a plain literal would end at the zero byte; the read must return
    // all three bytes.
    const std::string content("a\0b", 3);
    write("file", content);
    write("empty", "");

    EXPECT_EQ(readTextFile("file"), content);
    EXPECT_EQ(readTextFile(package / "file"), content);
    EXPECT_EQ(readFile("empty"), Bytes{});
    EXPECT_FALSE(readFile("absent"));
    EXPECT_FALSE(readFile(package.path()));
    EXPECT_FALSE(fileExists(package.path()));

    // With a relative package path, a careless join would prefix the folder twice; a path made
    // full once must stay as it is.
    platform().packagePath = "some/where/";
    EXPECT_EQ(fullPath(fullPath("file")), fullPath("file"));
}

// Only a place where nothing at all stands is absent: a caller may start afresh in place of an absent file, never of
// one it failed to read, such as a link whose target is on a drive not mounted yet. What is no file of the game's is
// never read, and a pipe without a writer does not hold the read up.
TEST_F(FilesTest, AWholeReadTellsAnAbsentFileFromOneThatCannotBeReadOrIsNoneOfTheGames) {
    using Outcome = FileRead::Outcome;
    namespace fs = std::filesystem;
    write("file", "text");
    write("largest", "");
    fs::resize_file(package / "largest", kLargestFile);
    write("too large", "");
    fs::resize_file(package / "too large", kLargestFile + 1);
    ASSERT_EQ(mkfifo((package / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", package / "device");
    fs::create_symlink("loop", package / "loop");
    // Opening through either link gives ENOENT, the same number as for an absent file. The outcome
    // tells them apart: the link itself stands there, so the read is Failed, also when the link is
    // met as a folder on the way.
    fs::create_symlink("absent", package / "nowhere");
    fs::create_symlink("absent", package / "folder nowhere");
    ASSERT_TRUE(tools::leaveSocketAt(package / "socket"));
    const struct {
        std::string path;
        Outcome outcome;
        int error;
    } cases[] = {
        {"file", Outcome::Read, 0},
        {"absent", Outcome::Absent, ENOENT},
        {"absent/file", Outcome::Absent, ENOENT},
        {"nowhere", Outcome::Failed, ENOENT},
        {"folder nowhere/file", Outcome::Failed, ENOENT},
        {"file/inside", Outcome::Unfit, ENOTDIR},
        {"loop", Outcome::Unfit, ELOOP},
        {"loop/file", Outcome::Unfit, ELOOP},
        {package.path(), Outcome::Unfit, EISDIR},
        {"pipe", Outcome::Unfit, EINVAL},
        {"device", Outcome::Unfit, EINVAL},
        {"socket", Outcome::Unfit, EINVAL},
        {"too large", Outcome::Unfit, EFBIG},
    };
    for (const auto& [path, outcome, error] : cases) {
        SCOPED_TRACE(path);
        const FileRead read = readWholeFile(path);
        EXPECT_EQ(read.outcome, outcome);
        EXPECT_EQ(read.error, error);
        EXPECT_EQ(read.bytes, outcome == Outcome::Read ? "text" : "");
        EXPECT_EQ(FilePieces(path).size(), outcome == Outcome::Read ? 4u : 0u);
    }
    const FileRead largest = readWholeFile("largest");
    EXPECT_EQ(largest.outcome, Outcome::Read);
    EXPECT_EQ(largest.bytes.size(), kLargestFile);
    // A caller may allow less.
    EXPECT_EQ(readWholeFile("file", 3).outcome, Outcome::Unfit);
    // The limit is inclusive: four bytes pass with a limit of 4 and are Unfit with 3.
    EXPECT_EQ(readWholeFile("file", 4).bytes, "text");
}

TEST_F(FilesTest, PiecesOfAFileComeOnlyFromWithinIt) {
    write("file", "0123456789");
    const FilePieces file("file");
    EXPECT_EQ(file.size(), 10u);
    EXPECT_EQ(file.read(0, 3), "012");
    // 7 + 3 ends exactly at size 10. A read of 8 + 3 is refused outright, not shortened to two
    // bytes. Offset 10 allows an empty read, 11 not even that.
    EXPECT_EQ(file.read(7, 3), "789");
    EXPECT_EQ(file.read(10, 0), "");
    EXPECT_FALSE(file.read(8, 3));
    EXPECT_FALSE(file.read(11, 0));
    EXPECT_EQ(FilePieces("absent").size(), 0u);
    EXPECT_FALSE(FilePieces("absent").read(0, 1));
    EXPECT_EQ(FilePieces(package.path()).size(), 0u) << "a folder has no pieces";
}

TEST_F(FilesTest, XmlTextArrivesInOnePiece) {
    struct Recorder : XmlDelegate {
        void startElement(std::string_view name, const XmlAttributes& attributes) override {
            events.emplace_back(name);
            for (const auto& [key, value] : attributes) events.push_back(key + "=" + value);
        }
        void text(std::string_view text) override { events.emplace_back(text); }
        void endElement(std::string_view name) override { events.push_back("/" + std::string(name)); }
        Journal events;
    } recorder;

    // The entity, the line break and the CDATA section are places where a parser may hand text
    // over in parts, which the recorder would show as separate events. The empty element c still
    // gives a start and an end.
    EXPECT_TRUE(readXml(asBytes("<a id='1'><b>사탕 &amp;\ncoins<![CDATA[<3]]></b><c/></a>"), recorder));
    EXPECT_EQ(recorder.events, (Journal{"a", "id=1", "b", "사탕 &\ncoins<3", "/b", "c", "/c", "/a"}));

    write("cut.xml", "<a><b>");
    EXPECT_FALSE(readXmlFile("cut.xml", recorder));
    EXPECT_EQ(takeReports(), Journal{"missing XML file: cut.xml"});
}

TEST_F(FilesTest, PropertyListValuesAreReadForgivingly) {
    const auto parsed = PropertyList::parse(asBytes(R"(<?xml version="1.0"?>
        <plist version="1.0"><dict>
            <key>text</key> <string>-12.5</string>
            <key>blank</key> <string/>
            <key>huge</key> <real>1e30</real>
            <key>nan</key> <real>nan</real>
            <key>on</key> <true/>
            <key>list</key> <array><integer>4</integer><dict><key>off</key><false/></dict></array>
        </dict></plist>)"));
    ASSERT_TRUE(parsed);
    const PropertyList& list = *parsed;

    EXPECT_EQ(list["text"].asFloat(), -12.5f);
    // Numbers are converted from text, and the fraction is cut off toward zero, so -12.5 gives
    // -12, not -13.
    EXPECT_EQ(list["text"].asInt(), -12);
    // An empty string is a value, so it wins over the fallback; nan counts as none, so asFloat
    // below gives 3.
    EXPECT_EQ(list["blank"].asString("fallback"), "");
    // 1e30 is beyond an int, and converting it directly would be undefined, so it is clamped.
    EXPECT_EQ(list["huge"].asInt(), INT32_MAX);
    EXPECT_EQ(list["nan"].asFloat(3), 3);
    EXPECT_TRUE(list["on"].asBool());
    // Looking up a key in an absent entry gives another absent entry, so chains need no check
    // between steps.
    EXPECT_EQ(list["absent"]["deeper"].asInt(7), 7);
    ASSERT_EQ(list["list"].getItems().size(), 2u);
    EXPECT_EQ(list["list"].getItems()[0].asString(), "4");
    EXPECT_FALSE(list["list"].getItems()[1]["off"].asBool(true));
}

TEST_F(FilesTest, DamagedPropertyListsAreReported) {
    std::string bottomless;
    // Opening tags come first, then as many closing ones: balanced, but 100,000 levels deep, which
    // must end in a refusal and not in an exhausted stack.
    for (const char* tag : {"<array>", "</array>"}) {
        for (int i = 0; i < 100'000; ++i) bottomless += tag;
    }
    const std::string damaged[] = {"",        "<plist/>", "<dict><key>a</key>", "<html/>", "<string><dict/></string>",
                                   bottomless};
    for (const std::string& content : damaged) {
        write("bad.plist", content);
        EXPECT_FALSE(PropertyList::load("bad.plist")) << content.substr(0, 40);
        EXPECT_EQ(takeReports(), Journal{"missing property list: bad.plist"});
    }
}

TEST_F(FilesTest, APropertyListLoadedAheadIsWhatLoadingGivesAndIsReportedOnlyWhenAskedFor) {
    write("one.plist", "<plist><dict><key>a</key><integer>1</integer></dict></plist>");
    write("bad.plist", "<html/>");
    PropertyList::loadAhead("one.plist");
    PropertyList::loadAhead("absent.plist");
    PropertyList::loadAhead(package / "bad.plist");
    ASSERT_TRUE(BackgroundWork::waitForAll(10));
    EXPECT_EQ(takeReports(), Journal{});

    // Each is taken once; a second load reads the file as it is by then.
    write("one.plist", "<plist><dict><key>a</key><integer>2</integer></dict></plist>");
    // The file says 2 by now, so the 1 proves that the result loaded ahead was used. The next
    // load, by absolute path, finds that result spent and reads 2.
    const auto ahead = PropertyList::load("one.plist");
    ASSERT_TRUE(ahead);
    EXPECT_EQ((*ahead)["a"].asInt(), 1);
    EXPECT_EQ((*PropertyList::load(package / "one.plist"))["a"].asInt(), 2);
    EXPECT_FALSE(PropertyList::load("absent.plist"));
    EXPECT_EQ(takeReports(), Journal{"missing property list: absent.plist"});

    // What is forgotten is read anew.
    PropertyList::loadAhead("one.plist");
    // Forgetting does not wait for the load, which may still be running; its result must not turn
    // up later in place of the 3.
    PropertyList::forgetLoadsAhead();
    write("one.plist", "<plist><dict><key>a</key><integer>3</integer></dict></plist>");
    EXPECT_EQ((*PropertyList::load("one.plist"))["a"].asInt(), 3);
    // The damaged one was never asked for, and is never reported.
    EXPECT_EQ(takeReports(), Journal{});
}

}  // namespace
}  // namespace engine
