/*
 * Reads the list of objects into a map by id and writes that map as XML. A "terrain" line grows
 * into an entry for each tile code, and another line gives a single object. Both go through `add`,
 * which refuses markup and repeated ids. As the map is sorted by id, the order of the source lines
 * does not affect the XML.
 */
#include "Maps/Compiler/Catalogue.h"

#include "Maps/Compiler/SourceLine.h"
#include "Maps/Compiler/Terrain.h"
#include "Play/PlayManager/ObjectIds.h"

namespace bake::maps {
namespace {

constexpr int kLargestPicture = 2048;
/// Far beyond the top and the bottom of any map.
constexpr int kWholeHeight = 9999;
constexpr int kHighestSpecial = 39;
constexpr size_t kWordsWithoutBox = 5;
constexpr size_t kWordsWithBox = 9;

void add(Catalogue& catalogue, const SourceLine& line, int id, const CatalogueEntry& entry) {
    // `catalogueXml` joins its text without escaping, so these characters have to be stopped here.
    if ((entry.name + entry.frame).find_first_of("<>&\"") != std::string::npos) line.fail("a name holds XML markup");
    if (!catalogue.emplace(id, entry).second) line.fail("the id " + std::to_string(id) + " is taken");
}

// Ids end below OBJECT_LOCAL_BASE because `idInChapter` takes those from there on as relative to a
// chapter.
int readId(const SourceLine& line, size_t word) {
    return line.number(line.words[word], nubbo::OBJECT_BLOCK, nubbo::OBJECT_LOCAL_BASE - 1);
}

void readTerrain(Catalogue& catalogue, const SourceLine& line) {
    line.expectWords(3, 3, "terrain FIRST_ID FRAME_PREFIX");
    constexpr int kHalf = kTilePixels / 2;
    for (int code = kTopLeft; code <= kLooseBlock; ++code) {
        // The skipped codes leave their ids free, so that lines of their own can define them.
        if (code == nubbo::BLOCK_CODE_FRAGILE || (code > kInnerBottomRight && code < kLooseBlock)) continue;
        const std::string name = line.words[2] + twoDigits(code);
        // Half a tile each way from the middle, 32 of 64 pixels, makes the box cover the whole
        // tile.
        add(catalogue, line, readId(line, 1) + code,
            {name, name + ".png", kTilePixels, kTilePixels, kHalf, kHalf, kHalf, kHalf});
    }
}

void readObject(Catalogue& catalogue, const SourceLine& line) {
    const auto& words = line.words;
    // Five words mean no box. Any other count must be 9, or 10 with SPECIAL, so a line with half a
    // box fails with the usage text.
    const bool hasBox = words.size() != kWordsWithoutBox;
    if (hasBox) {
        line.expectWords(kWordsWithBox, kWordsWithBox + 1,
                         "ID NAME FRAME WIDTH HEIGHT [LEFT RIGHT TOP BOTTOM [SPECIAL]]");
    }
    const auto size = [&](size_t i) { return line.number(words[i], 1, kLargestPicture); };
    const auto extent = [&](size_t i) {
        // Must come first, as a line without a box has no words 5 to 8 to read.
        if (!hasBox) return 0;
        // "all" goes past the limit for numbers, so that the box spans every height of a map.
        return words[i] == "all" ? kWholeHeight : line.number(words[i], 0, kLargestPicture);
    };
    const int special = words.size() > kWordsWithBox ? line.number(words.back(), 0, kHighestSpecial) : 0;
    add(catalogue, line, readId(line, 0),
        {words[1], words[2], size(3), size(4), extent(5), extent(6), extent(7), extent(8), special});
}

std::string element(const std::string& name, const std::string& text) {
    return "<" + name + ">" + text + "</" + name + ">";
}

}  // namespace

Catalogue parseCatalogue(const std::string& text) {
    Catalogue catalogue;
    for (const SourceLine& line : splitLines(kCatalogueSource, text)) {
        if (line.words.empty()) continue;
        (line.words[0] == "terrain" ? readTerrain : readObject)(catalogue, line);
    }
    return catalogue;
}

std::string catalogueXml(const Catalogue& catalogue) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ObjectSources>\n";
    for (const auto& [id, entry] : catalogue) {
        // Width and height are left out of the XML. The map compiler uses the width to space
        // scattered scenery.
        xml += "<Object Name=\"" + entry.name + "\">" + element("FileName", entry.frame);
        const std::pair<const char*, int> numbers[] = {
            {"ID", id},         {"Left", entry.left},     {"Right", entry.right},
            {"Top", entry.top}, {"Bottom", entry.bottom}, {"Special", entry.special}};
        for (const auto& [name, number] : numbers) xml += element(name, std::to_string(number));
        xml += "</Object>\n";
    }
    return xml + "</ObjectSources>\n";
}

}  // namespace bake::maps
