/*
 * Bakes a small notice file against two staged pictures and checks that a picture is delivered and
 * that a wrong event is reported at its own line.
 */
#include <gmock/gmock.h>

#include "Common/TempDir.h"
#include "Core/Baker.h"
#include "Core/Files.h"
#include "Notices/NoticeStep.h"

namespace bake {
namespace {

TEST(NoticeStepTest, DeliversTheListedPicturesAndPointsAtAMistake) {
    const tools::TempDir root;
    for (const std::string name : {"a.png", "b.png"}) writeFileAtomically(root / ("out/staging/Notices/" + name), name);
    const auto bakeWithEvent = [&](const std::string& event) {
        writeFileAtomically(root / "Content/Notices/notices_en.json",
                            "{\"list\": [{\"id\": 1, \"picture\": \"a.png\"}],\n\"event\": " + event + "}");
        return runBake({{"notices", Stage::Packs, "1", planNotices}}, {{root / "Content", root / "out"}}).errors;
    };

    EXPECT_THAT(bakeWithEvent(R"({"id": 2, "picture": "b.png"})"), testing::IsEmpty());
    EXPECT_EQ(readFile(root / "out/notices/b.png"), "b.png");
    // In turn: an id the list already uses, one out of range, a picture that was not staged, and a
    // value that is no object.
    for (const char* mistake : {R"({"id": 1, "picture": "b.png"})", R"({"id": 40000, "picture": "b.png"})",
                                R"({"id": 2, "picture": "c.png"})", "5"}) {
        EXPECT_THAT(bakeWithEvent(mistake), testing::ElementsAre(testing::HasSubstr("notices_en.json:2: "))) << mistake;
    }
}

}  // namespace
}  // namespace bake
