/*
 * Writes pack and notice files into the folders of a running service, asks for them over HTTP and
 * compares the answers. Files change while the service runs, so the tests also show that it
 * notices new content without a restart. One test goes round HTTP and asks the pack store
 * directly, because it needs a thousand versions.
 */
#include <set>

#include "Database.h"
#include "Packs.h"
#include "Service/ServiceTest.h"

namespace {

class ContentTest : public ServiceTest {
protected:
    // The name goes into the query as it stands, so a name with characters that a URL reserves
    // must be encoded by the caller.
    Json::Value describe(const std::string& name, int version) {
        return parse(get("/update/?patchset_name=" + name + "&current_version=" + std::to_string(version)));
    }
    // Versions start at 1, so -1 matches none; the answer carries the latest version whatever the
    // client claims to have.
    int versionOf(const std::string& name) { return describe(name, -1)["patchset"]["latest_version"].asInt(); }
};

TEST_F(ContentTest, AVersionFollowsTheContentAndNothingElse) {
    write(packs + "/Shop/a file.zoz", "one");
    const int first = versionOf("Shop");
    const Json::Value latest = describe("Shop", first);
    EXPECT_EQ(latest["status"], "latest");
    EXPECT_EQ(latest["patchset"]["latest_version"], first);

    write(packs + "/Shop/a file.zoz", "other");
    const Json::Value old = describe("Shop", first);
    EXPECT_EQ(old["status"], "old");
    EXPECT_EQ(get(old["patchset"]["files"][0]["url"].asString())->body, "other");

    // With the database gone, the old number can only come back if it is worked out from the
    // content, not remembered or counted up.
    EXPECT_TRUE(service->stop());
    std::filesystem::remove(database);
    write(packs + "/Shop/a file.zoz", "one");
    start();
    EXPECT_EQ(versionOf("Shop"), first);
}

TEST_F(ContentTest, OtherContentNeverGetsAnEarlierVersion) {
    // So many draws from 32767 numbers all but surely collide.
    constexpr std::size_t kContents = 1000;
    // A database of its own, in memory, keeps these versions apart from those of the running
    // service, though both look at the same packs folder.
    service::Database memory(":memory:");
    service::Packs store(packs, memory);
    std::set<int> versions;
    for (std::size_t size = 1; size <= kContents; ++size) {
        write(packs + "/Shop/file", std::string(size, 'x'));
        versions.insert(store.find("Shop")->version);
    }
    // Independent draws would give about 1000 * 999 / 2 / 32767, or 15, colliding pairs, so a full
    // set shows that a number already taken is passed over.
    EXPECT_EQ(versions.size(), kContents);
    EXPECT_GE(*versions.begin(), 1);
    EXPECT_LE(*versions.rbegin(), 32767);
}

TEST_F(ContentTest, TheBatchAnswersForEachPackInOrder) {
    write(packs + "/Shop/file", "shop");
    write(packs + "/Skin/file", "skin");
    // One version for each name: the current one, one that is never current, and one for a name
    // that is no pack.
    const std::string versions = std::to_string(versionOf("Shop")) + ",-1,3";
    const Json::Value answer =
        post("/update/batch/", {{"patchset_names", "Shop,Skin,.."}, {"current_versions", versions}});
    std::vector<std::string> seen;
    for (const Json::Value& entry : answer) {
        seen.push_back(entry["patchset"]["name"].asString() + " " + entry["patchset"]["status"].asString());
    }
    EXPECT_THAT(seen, testing::ElementsAre("Shop latest", "Skin old", ".. unknown"));
    // Two names with one version cannot be paired, so the whole request is refused.
    EXPECT_EQ(refusal(post("/update/batch/", {{"patchset_names", "Shop,Skin"}, {"current_versions", "1"}})),
              "InvalidRequestError");
}

TEST_F(ContentTest, ServesNoFileButItsOwn) {
    write(packs + "/Shop/file", "shop");
    write(home / "secret.png", "secret");
    // Both links stand inside the packs folder but lead out of it, so a check of the path's text
    // alone would let them through.
    std::filesystem::create_symlink(home / "secret.png", packs + "/Shop/link");
    std::filesystem::create_directory_symlink(home.path(), packs + "/Home");
    for (const char* path :
         {"/packs/../secret.png", "/packs/%2e%2e/secret.png", "/packs/Shop/..%2f..%2fsecret.png", "/packs/Shop/link",
          "/packs/Home/secret.png", "/packs/Shop/file%00", "/notice/picture/..%2fsecret.png", "/service.db"}) {
        EXPECT_EQ(get(path)->status, 404) << path;
    }
    for (const char* name : {"..", "Home", "Shop/", ""}) EXPECT_EQ(refusal(describe(name, -1)), "UnknownPatchsetError");
}

TEST_F(ContentTest, NoticesComeInThePlayersLanguageWithTheirPictures) {
    const auto list = [&](const char* language) { return post("/notice/list/", {{"language", language}}); };
    EXPECT_EQ(list("en")["list"], Json::Value(Json::arrayValue));

    write(notices + "/notices_en.json", R"({"list": [{"title": "Hello"}], "event": {"picture": "party.png"}})");
    write(notices + "/notices_kr.json", R"({"list": [{"title": "안녕", "picture": "party.png"}], "event": null})");
    write(notices + "/party.png", "picture");
    const std::string picture = "/notice/picture/party.png";
    EXPECT_EQ(list("kr")["list"][0]["title"], "안녕");
    EXPECT_EQ(list("kr")["list"][0]["content"], service->address() + picture);
    EXPECT_TRUE(list("kr")["event"].isNull());
    // A language that has no notices gets the English ones, and one that looks like a path is
    // treated the same way.
    EXPECT_EQ(list("../fr")["event"]["content"], service->address() + picture);
    EXPECT_EQ(get(picture)->body, "picture");
}

}  // namespace
