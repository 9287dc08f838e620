/*
 * Runs a two-step bake on a small project on disk and checks what is redone after a change, what
 * happens to old outputs and how mistakes come back. SetUp writes two sources and bakes them
 * without errors, so a test starts from an up-to-date build. It then alters sources, steps_ or
 * options_, calls bake() again and compares the counts, errors or output files.
 */
#include <filesystem>

#include "Package/PackageStep.h"
#include "Tools/Bake/BakeFixture.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

/// Joins the baked texts, as an archive would.
std::vector<Job> planBundle(Inputs&) {
    return {{"all", [](JobFiles& files) {
                 std::string bundle;
                 // This reads baked outputs, not sources, so a change reaches the bundle only
                 // through the package stage. The expected "AB" also needs a.txt to be listed
                 // before deep/b.txt.
                 for (const auto& path : files.listBaked("package", ".txt")) bundle += files.readBaked(path);
                 files.write("packs/bundle", bundle);
             }}};
}

class BakerTest : public BakeFixture {
protected:
    void SetUp() override {
        source("Package/a.txt", "A");
        source("Package/deep/b.txt", "B");
        ASSERT_THAT(bake().errors, ElementsAre());
    }
    BakeResult bake() const { return runBake(steps_, options_); }

    // The bundle stands first although it reads what the package step writes, so the stage must
    // decide the order, not the position here. Tests reach the bundle as steps_[0].
    std::vector<Step> steps_{{"bundle", Stage::Packs, "1", planBundle}, {"package", Stage::Sources, "1", planPackage}};
};

TEST_F(BakerTest, RedoesOnlyWhatAChangeReaches) {
    EXPECT_EQ(output("packs/bundle"), "AB");
    source("Package/a.txt", "A");
    EXPECT_EQ(bake().baked, 0);

    source("Package/a.txt", "Z");
    // The two are a.txt's own job and the bundle that reads it; b.txt is left alone.
    EXPECT_EQ(bake().baked, 2);
    EXPECT_EQ(output("packs/bundle"), "ZB");

    steps_[0].version = "2";
    EXPECT_EQ(bake().baked, 1);
    // The lost output comes back with the same bytes, so the bundle is not due: one job, not two.
    fs::remove(folder_ / "build/package/a.txt");
    EXPECT_EQ(bake().baked, 1);
}

TEST_F(BakerTest, ARemovedSourceTakesItsOutputsAlong) {
    fs::remove(folder_ / "Content/Package/deep/b.txt");
    bake();
    EXPECT_FALSE(fs::exists(folder_ / "build/package/deep"));
    EXPECT_EQ(output("packs/bundle"), "A");
}

TEST_F(BakerTest, ACopiedProjectIsUpToDateAndDamagedStampsMeanAFullBake) {
    const tools::TempDir copy;
    fs::copy(folder_.path(), copy.path(), fs::copy_options::recursive);
    options_.folders = {copy / "Content", copy / "build"};
    EXPECT_EQ(bake().baked, 0);

    writeFileAtomically(copy / "build/bake-stamps.json", "[1]");
    EXPECT_EQ(bake().upToDate, 0);
}

TEST_F(BakerTest, OnlyLeavesOtherJobsDueAndTheirOutputsAlone) {
    source("Package/a.txt", "Y");
    source("Package/deep/b.txt", "Z");
    // The change to a.txt is passed over here but must stay due; if it were forgotten, the last
    // bundle would be "AZ".
    options_.only = "deep/";
    bake();
    EXPECT_EQ(output("package/a.txt"), "A");
    options_.only = "";
    bake();
    EXPECT_EQ(output("packs/bundle"), "YZ");
}

TEST_F(BakerTest, MistakesNameTheirLineKeepTheLastGoodOutputAndStopLaterStages) {
    source("Package/t.json", "{}");
    bake();
    source("Package/a.txt", "Z");
    source("Package/t.json", "{\n\"a\": 1,\n}");
    source("Package/v.xml", "<a>\n</b>");
    // The second round shows that a failed job is not stamped as done: its error returns although
    // nothing changed.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(bake().errors, UnorderedElementsAre(StartsWith("Content/Package/t.json:3: "),
                                                        StartsWith("Content/Package/v.xml:2: ")));
    EXPECT_EQ(output("package/t.json"), "{}");
    EXPECT_EQ(output("packs/bundle"), "AB");
}

TEST_F(BakerTest, TwoJobsMayNotWriteOneFile) {
    steps_.push_back({"again", Stage::Packs, "1", planBundle});
    EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("packs/bundle is written by both")));
}

}  // namespace
}  // namespace bake
