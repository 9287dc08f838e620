/*
 * Writes small text files into a temporary content folder, bakes them with the text step and
 * checks the files made for each language, or the error and its line. The folders last for a whole
 * test, so a later bake() sees what earlier write() calls left.
 */
#include <gmock/gmock.h>
#include <json/value.h>

#include <filesystem>
#include <fstream>

#include "Common/TempDir.h"
#include "Core/Baker.h"
#include "Core/Syntax.h"
#include "Text/TextStep.h"

namespace bake {
namespace {

using namespace testing;

struct Texts : Test {
    void write(const std::string& name, const std::string& json) {
        const std::filesystem::path path = content / ("Text/" + name);
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before bake() reads it.
        std::ofstream(path) << json;
    }

    std::vector<std::string> bake() { return runBake({{"text", Stage::Sources, "1", planText}}, {folders}).errors; }

    void expectBaked(const std::string& name, const std::string& json) {
        // Both sides are parsed first, so spacing and the order of keys do not matter.
        EXPECT_EQ(parseJson(name, Inputs(folders).readBaked("package/" + name)), parseJson("expected", json));
    }

    tools::TempDir content;
    tools::TempDir output;
    // Built from the two folders above, so it must be declared after them.
    Folders folders{content.path(), output.path()};
};

TEST_F(Texts, AreSplitByLanguageAtAnyDepth) {
    // The "% o" in "5% off" could pass for a printf conversion. The Korean text has no partner for
    // it, so the bake succeeds only if it is not counted.
    write("Messages/A.json", R"({"A": {"en": "%d coins, 5% off", "ko": "코인 %d개"}})");
    write("Messages/B.json", R"({"B": {"en": "b", "ko": "비"}})");
    write("Tip/Tip.json", R"({"tip": [{"rate": 0.1, "string": {"en": "Jump", "ko": "점프"}}], "none": []})");
    ASSERT_THAT(bake(), IsEmpty());
    expectBaked("data/SystemMessages_ko.json", R"({"A": "코인 %d개", "B": "비"})");
    expectBaked("Tip/Tip_en.json", R"({"tip": [{"rate": 0.1, "string": "Jump"}], "none": []})");
}

TEST_F(Texts, AMistakeIsNamedWithItsLine) {
    write("Messages/A.json", R"({"A": {"en": "a", "ko": "a"}})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("A": {"en": "a", "ko": "a"})", "already in Text/Messages/A.json"},
        {R"("B": {"en": "b"})", "no \"ko\""},
        {R"("B": "b")", "no \"en\""},
        {R"("B": {"en": "%d %s", "ko": "%s %d"})", "conversions"},
    };
    for (const auto& [entry, complaint] : cases) {
        write("Messages/B.json", "{\n" + entry + "}");
        EXPECT_THAT(bake(), ElementsAre(AllOf(HasSubstr("Messages/B.json:2:"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace bake
