/*
 * Feeds the network client broken, cut off or ill-meant answers from a local server and checks
 * that each request ends with the right error code and changes nothing on disk. Most tests hand a
 * table of cases to expectRefused, which sets the server's answer, runs one request to its end and
 * compares the list of files with the one from before. Because that list holds names and not
 * contents, tests that start with a good file also read it again afterwards. The server's own
 * record shows what was asked, and so whether a refused answer led to any further request.
 */
#include "App/GameManager.h"
#include "Classes/Network/HostileServer.h"
#include "Classes/Network/NetworkTest.h"
#include "DataModule/Files/ZoFileIO.h"

namespace nubbo {
namespace {

using enum HostileServer::Manner;

// An answer and the code it must end in. The manner comes last so that a plain, complete answer
// can leave it out.
struct Case {
    std::string body;
    float code;
    HostileServer::Manner manner = Whole;
};

// Both values go in as raw JSON, so callers bring their own quotes. That lets a case pass 5 as a
// name that is a number.
std::string packWith(const std::string& name, const std::string& url) {
    return R"({"patchset": {"latest_version": 7, "files": [{"name": )" + name + R"(, "url": )" + url + "}]}}";
}

// Adds the quotes itself, unlike packWith, but does not escape: a backslash sequence in the name
// reaches the client as a JSON escape.
std::string batchWith(const std::string& name) {
    return R"([{"patchset": {"status": "old", "name": ")" + name + R"("}}])";
}

class HostileAnswersTest : public NetworkTest {
protected:
    // The server is a member, so it is built and has its address before SetUp runs.
    void SetUp() override { launch(server.address()); }

    /// Each answer ends the request with its code, and leaves the files as they were.
    void expectRefused(const std::string& path, const std::function<Codes()>& request, const std::vector<Case>& cases) {
        // Taken once for the whole table, so a stray file left by any case fails the comparison
        // there and then. The list covers all of home, not just the player's folder, and so
        // catches files written outside that folder too.
        const auto before = files();
        for (const Case& one : cases) {
            SCOPED_TRACE(one.body.substr(0, 100));
            server.answer(path, one.body, one.manner);
            EXPECT_EQ(request().back(), one.code);
            EXPECT_EQ(files(), before);
        }
    }

    HostileServer server;
};

TEST_F(HostileAnswersTest, Id) {
    // The cut off case carries a perfectly good body: the broken transfer alone must be enough to
    // refuse it. The last case is 33 characters long, one more than the longest id that the next
    // test expects to be taken.
    expectRefused("/auth/get_unique_id/", [&] { return fetchId(); },
                  {{"", -15},
                   {R"({"success": {"id": "abc"}})", -15, CutOff},
                   {R"({"success": {"id": "ab)", -15},
                   {R"({"success": {"id": "abc"}, "error": "no"})", -15},
                   {R"({"success": {"id": {}}})", -15},
                   {R"({"success": {"id": ""}})", -15},
                   {R"({"success": 5})", -15},
                   {std::string(5000, '['), -15},
                   // The id keys every save, and the shell keeps it as a line of text that it trims.
                   {R"({"success": {"id": "ab c"}})", -15},
                   {R"({"success": {"id": "abc\n"}})", -15},
                   {R"({"success": {"id": " abc"}})", -15},
                   {R"({"success": {"id": "ab\tc"}})", -15},
                   {R"({"success": {"id": "ab\u0000c"}})", -15},
                   {R"({"success": {"id": "ab\u007fc"}})", -15},
                   {R"({"success": {"id": "caf\u00e9"}})", -15},
                   {R"({"success": {"id": ")" + std::string(33, 'a') + R"("}})", -15}});
    EXPECT_EQ(GameManager::get()->getUniqueID(), "");
    // The shell notes a key each time it is asked to save an id, so an empty list means it was not
    // asked.
    EXPECT_THAT(shell.documentKeysAtSave, testing::IsEmpty());
}

TEST_F(HostileAnswersTest, AnyIdOfPrintableCharactersUpToTheServicesLengthIsTaken) {
    for (const std::string id : {"abc", "0123456789abcdef0123456789abcdef", "A-b_c.9~!{}"}) {
        server.answer("/auth/get_unique_id/", R"({"success": {"id": ")" + id + R"("}})");
        // An accepted id must arrive in both places, the running game and the shell's store. The
        // longest here has 32 characters.
        EXPECT_EQ(fetchId().back(), NET_PROGRESS_DONE) << id;
        EXPECT_EQ(GameManager::get()->getUniqueID(), id);
        EXPECT_EQ(shell.storedId, id);
    }
}

TEST_F(HostileAnswersTest, Notices) {
    // Odd entries inside a well-formed list do not make the request fail; what matters is that
    // there is a list.
    server.answer("/notice/list/", R"({"list": [5, null, {"content": []}], "event": "soon"})");
    EXPECT_EQ(fetchNotices().back(), NET_PROGRESS_DONE);
    const std::string stored = read(gameDir + "Notice/noticeList.zoz");
    // A transfer that brings nothing or breaks off gives -107, and a body that arrives but cannot
    // be used gives -108.
    expectRefused("/notice/list/", [&] { return fetchNotices(); },
                  {{"", -107}, {"{}", -107, CutOff}, {"<html>", -108}, {"[]", -108}, {R"({"error": {}})", -108}});
    // The file existed before the refusals, so comparing names would not notice a rewrite.
    EXPECT_EQ(read(gameDir + "Notice/noticeList.zoz"), stored);
    EXPECT_EQ(server.requests().back(), "/notice/list/ language=en");
}

TEST_F(HostileAnswersTest, Batch) {
    // One bad entry refuses the whole batch, as in the case where a good Shop is followed by an
    // empty object. The names would become folders: Data holds the player's documents, and the
    // last case decodes to Data, a zero character and x, which C string handling would cut short
    // to Data.
    expectRefused("/update/batch/", [&] { return checkBatch(); },
                  {{"", -105},
                   {"[]", -105, CutOff},
                   {"[{", -106},
                   {R"({"error": {}})", -106},
                   {R"([{"patchset": {"name": "Shop", "status": "old"}}, {}])", -106},
                   {R"([{"patchset": "Shop"}])", -106},
                   {batchWith(".."), -106},
                   {batchWith("../Out"), -106},
                   {batchWith("/tmp"), -106},
                   {batchWith("Data"), -106},
                   {batchWith("Data\\u0000x"), -106}});
    EXPECT_THAT(server.requests(), testing::Each("/update/batch/ current_versions=-1 patchset_names=Shop"));
}

TEST_F(HostileAnswersTest, PackLists) {
    // A real archive waits at /file, so a list that was wrongly accepted would lead to a download
    // and show in both the files and the requests.
    server.answer("/file", archive("art", "evil"));
    expectRefused("/update/", [&] { return fetchPack("a&b=c"); },
                  {{"", -107},
                   {"{}", -107, CutOff},
                   {"{", -108},
                   {R"({"status": "latest", "error": 1})", -108},
                   {R"({"status": [], "patchset": {"files": "all"}})", -108},
                   {packWith("5", R"("/file")"), -108},
                   {packWith(R"("../../../out.zoz")", R"("/file")"), -108},
                   {packWith(R"("..\\out.zoz")", R"("/file")"), -108},
                   {packWith(R"("a")", R"("@example.invalid/file")"), -108},
                   {packWith(R"("a")", R"("file:///etc/passwd")"), -108},
                   {packWith(R"("a")", R"("/../file")"), -108}});
    // Each request went to the list itself, so no refused list caused a download. The & and = of
    // the name are escaped, or they would split it into extra parameters.
    EXPECT_THAT(server.requests(), testing::Each("/update/?patchset_name=a%26b%3Dc&current_version=-1"));
    EXPECT_EQ(fetchPack(""), Codes{-108});
}

TEST_F(HostileAnswersTest, ABadDownloadNeverReplacesTheGoodFile) {
    server.answer("/update/", packWith(R"("skinFile.zoz")", R"("/file")"));
    server.answer("/file", archive("art", "good"));
    // A good install first, so that there is a file and a version for the bad downloads to spoil.
    EXPECT_EQ(fetchPack("Pirate"), (Codes{0, 1, 1, 2}));
    ZoFileIO::setVersionOfPatchset("Pirate", 3);

    const std::string newer = archive("art", "newer");
    // Lies outside home, where files() does not see it. It is a valid archive, so the redirect to
    // it can fail only because the client will not follow it to a local file.
    write(workshop / "local.zoz", newer);
    // The list stays good throughout and only the download goes wrong: empty, no archive, half of
    // one, a whole one on a broken transfer, and redirects to a local file, to itself and to a
    // path that gives 404.
    expectRefused("/file", [&] { return fetchPack("Pirate"); },
                  {{"", -109},
                   {"not an archive", -109},
                   {newer.substr(0, newer.size() / 2), -109},
                   {newer, -109, CutOff},
                   {"file://" + workshop / "local.zoz", -109, Redirect},
                   {"/file", -109, Redirect},
                   {"/absent", -109, Redirect}});
    EXPECT_EQ(installed("Pirate", kSkinArchive, "art"), "good");
    EXPECT_EQ(ZoFileIO::getVersionFromPatchset("Pirate"), 3);
}

TEST_F(HostileAnswersTest, WalletAndEventSkin) {
    // The amount must be a number in range: a string and 1e30 both count as failures, and so does
    // an error named by the service.
    for (const char* body : {"", "{", "[]", R"({"success": {}})", R"({"success": {"coin": "5"}})",
                             R"({"success": {"coin": 1e30}})", R"({"error": "NotEnoughCoinError"})"}) {
        server.answer("/auth/use_coin/", body);
        EXPECT_EQ(askWallet(COIN_REQUEST_SPEND, "150").type, E_EVENT_COIN_FAILED) << body;
    }
    EXPECT_EQ(server.requests().back(), "/auth/use_coin/ coin=150 id=");

    for (const auto& [body, type] : {std::pair{"", E_EVENT_EVENTSKIN_FAILED},
                                     {"5", E_EVENT_EVENTSKIN_FAILED},
                                     {R"({"error": {"type": 5}})", E_EVENT_EVENTSKIN_FAILED},
                                     {R"({"success": {}})", E_EVENT_EVENTSKIN_WON}}) {
        server.answer("/", body);
        client().requestEventSkinCheck(&listener, "Gold");
        // The event is delivered while frames run, so it can be read only after settling.
        settle();
        EXPECT_EQ(listener.events.back().type, type) << body;
    }
}

}  // namespace
}  // namespace nubbo
