// The loading tips of a chapter explain what that chapter brings in, in both languages.
#include <gmock/gmock.h>
#include <json/value.h>

#include <algorithm>

#include "Common/ProjectPaths.h"
#include "Core/Files.h"
#include "Core/Syntax.h"

namespace bake {
namespace {

// Sets both the size of the table of tips and the number of digits read from a tip's "chapter".
constexpr int kChapters = 5;

// One row ties something new in a chapter to the picture of its tip and to a word wanted in each
// language. Rows may share a picture: "jump" and "double jump" both point at the jump tip, whose
// text must then hold both phrases.
struct Mechanic {
    int chapter;
    // Used in failure messages, not for matching.
    const char* name;
    /// The tip that explains it: "Tip/tip_NAME.png".
    const char* tip;
    /// A word that a tip about it has, in each language.
    const char* english;
    // Compared as written, whereas the English word must be in lower case because the tip's
    // English text is lowered before the search.
    const char* korean;
};

// What each chapter brings in, as Content's design lists it.
constexpr Mechanic kMechanics[] = {
    {1, "jump", "jump", "jump", "점프"},
    {1, "double jump", "jump", "second jump", "2단 점프"},
    {1, "bombs", "bombs", "bomb", "폭탄"},
    {1, "checkpoints", "checkpoint", "checkpoint", "체크포인트"},
    {1, "rocket", "rocket", "rocket", "로켓"},
    {1, "tank", "tank", "tank", "탱크"},
    {2, "clockwork mice", "mice", "mice", "쥐"},
    {2, "slow and fast floors", "floors", "floor", "바닥"},
    {2, "fragile blocks", "fragile", "cracked block", "금이 간 블록"},
    {2, "springs", "spring", "spring", "스프링"},
    {3, "night vision", "vision", "night vision", "투시경"},
    {3, "zappers", "zappers", "zapper", "전기"},
    {3, "hidden candy", "vision", "hidden candy", "숨은 캔디"},
    {3, "buttons", "doors", "button", "버튼"},
    {3, "doors", "doors", "door", "문"},
    {4, "egg gunners", "eggs", "egg gunner", "에그 거너"},
    {4, "missiles", "missiles", "missile", "미사일"},
    {5, "propeller flight", "flight", "fly", "날아"},
    {5, "air bombs", "air_bombs", "air bomb", "공중 폭탄"},
};

struct Tip {
    std::string image;
    std::string english;
    std::string korean;
};

std::string lowered(std::string text) {
    // std::tolower is undefined for negative values, and the bytes of UTF-8 text beyond ASCII are
    // negative where char is signed, hence the unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The loading tips of each chapter, from 1; a tip's "chapter" has a digit for each chapter, the units for the
/// first.
std::vector<std::vector<Tip>> tipsByChapter() {
    const std::string file = "Text/Tip/Tip.json";
    const Json::Value document = parseJson(file, *readFile(tools::contentDir() + "/" + file));
    // One slot more than there are chapters, so a chapter's number is its index; slot 0 stays
    // empty.
    std::vector<std::vector<Tip>> chapters(kChapters + 1);
    for (const Json::Value& entry : document["tip"]) {
        const Tip tip{entry["image"].asString(), lowered(entry["string"]["en"].asString()),
                      entry["string"]["ko"].asString()};
        int mask = entry["chapter"].asInt();
        // Each round looks at the units digit and then drops it. A "chapter" of 10010 gives 0, 1,
        // 0, 0, 1, so the tip goes to chapters 2 and 5.
        for (int chapter = 1; chapter <= kChapters; ++chapter, mask /= 10) {
            if (mask % 10 > 0) chapters[chapter].push_back(tip);
        }
    }
    return chapters;
}

TEST(ChapterTips, EveryChapterExplainsWhatItBringsInInEnglishAndKorean) {
    const auto chapters = tipsByChapter();
    for (const Mechanic& mechanic : kMechanics) {
        const auto& tips = chapters[mechanic.chapter];
        const std::string image = std::string("Tip/tip_") + mechanic.tip + ".png";
        // Finds the first tip with this picture within the chapter; a second one with the same
        // picture would not be examined.
        const auto tip = std::ranges::find(tips, image, &Tip::image);
        if (tip == tips.end()) {
            ADD_FAILURE() << "chapter " << mechanic.chapter << " has no loading tip " << image << " for its "
                          << mechanic.name;
            // There is no tip to look into, so the texts are skipped, but the remaining rows are
            // still checked and reported in the same run.
            continue;
        }
        EXPECT_THAT(tip->english, testing::HasSubstr(mechanic.english)) << mechanic.name;
        EXPECT_THAT(tip->korean, testing::HasSubstr(mechanic.korean)) << mechanic.name;
    }
}

TEST(ChapterTips, EveryTipHasBothLanguagesAndEveryChapterHasSeveral) {
    const auto chapters = tipsByChapter();
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        EXPECT_GE(chapters[chapter].size(), 3u) << "chapter " << chapter;
        for (const Tip& tip : chapters[chapter]) {
            // A language missing from the JSON reads as null and becomes an empty string, so this
            // catches an absent text as well as a blank one.
            EXPECT_FALSE(tip.english.empty()) << tip.image;
            EXPECT_FALSE(tip.korean.empty()) << tip.image;
        }
    }
}

}  // namespace
}  // namespace bake
