/*
 * Checks the archive format in memory: what is written comes back under its own key, and anything
 * damaged, falsified or opened with another key gives no content. The tests build files with
 * make(), look entries up with read(), and use tampered() to change a header while the rest of the
 * file stays consistent. Limits, the stored bytes and the change of key are held to exact results.
 */
#include <gmock/gmock.h>

#include <random>

#include "DataModule/Archive/Archive.h"

namespace nubbo::archive {
namespace {

using namespace std::string_literals;

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
constexpr std::size_t kTrash = 64;
// The s suffix keeps the zero bytes; as a plain literal the text would end at the first of them.
const std::string kPicture = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s + std::string(200'000, 'p');

// Returns "not written" where write() refuses, so a test can compare the result directly. The
// filler is two trash sizes long because one half goes before the entries and the other after the
// headers.
std::string make(const std::vector<Entry>& entries, std::string_view key, std::size_t trashSize = kTrash) {
    // Filler full of the headers' magic, to lead a careless reader astray.
    std::string filler;
    while (filler.size() < 2 * trashSize) filler += "ZOZ"[filler.size() % 3];
    return write(entries, filler, key).value_or("not written");
}

// Gives nullopt both when the name is not found and when the content is refused, while an empty
// entry gives "".
std::optional<std::string> read(std::string_view file, std::string_view name, std::string_view key) {
    const Directory directory = readHeadersFromZOZ(file, key);
    const ZipHeader* header = directory.find(name);
    return header ? readEntry(file, directory, *header) : std::nullopt;
}

/// The public archive with its last header changed.
std::string tampered(std::string file, const std::function<void(ZipHeader&)>& change) {
    Directory directory = readHeadersFromZOZ(file, kPublicKey);
    change(directory.headers.back());
    // From the public key to the public key: this only writes the changed headers back into the
    // file.
    changeKey(file, directory, kPublicKey);
    return file;
}

TEST(Archive, EntriesComeBackByTheirExactNameAndOnlyWithTheKey) {
    const std::string file = make({{"a.json", "{}"}, {"b.png", kPicture}, {"a.json", "second"}, {"empty", ""}}, kKey);
    // Of two entries with the same name, the first is found.
    EXPECT_EQ(read(file, "a.json", kKey), "{}");
    EXPECT_EQ(read(file, "b.png", kKey), kPicture);
    EXPECT_EQ(read(file, "empty", kKey), "");
    EXPECT_EQ(read(file, "A.json", kKey), std::nullopt);
    EXPECT_EQ(read(file, "a.json", kPublicKey), std::nullopt);
    EXPECT_EQ(read(file, "a.json", "fedcba9876543210fedcba9876543210"), std::nullopt);
}

// Players' saves are in this form, key stream included, so it must never change.
TEST(Archive, HeaderAndTrailerKeepTheirStoredForm) {
    const Entry entries[] = {{"n", "abc"}};
    // The eight bytes of filler are split in half: four lead the file, and "tail" follows the
    // header.
    const std::string file = *write(entries, "\x01\x02\x04\x08tail", kKey);
    const std::string stream = "\x78\x9c\x4b\x4c\x4a\x06\x00\x02\x4d\x01\x27"s;
    const std::string header = "ZOZ\x20\0\0\0\x4e\0\0\0\x6a\0\0\0"s + "900150983cd24fb0d6963f7d28e17f72" + "\x9an";
    EXPECT_EQ(file, "\x01\x02\x04\x08" + stream + header + "tail\x31\0\0\0\x04\0\0\0"s);
    // The sum covers only the bytes before the first zero, which in the picture are the eight of
    // its signature. Contents that differ only after a zero byte therefore share a sum.
    EXPECT_EQ(md5(kPicture), md5("\x89PNG\r\n\x1a\n"));
}

TEST(Archive, ConvertingAFullArchiveGivesWhatWritingItPrivatelyWould) {
    std::vector<Entry> entries;
    while (entries.size() < kMaxEntries) entries.push_back({"entry" + std::to_string(entries.size()), "text"});
    std::string file = make(entries, kPublicKey, kMaxTrashSize);
    // The directory has to be read under the old key, before the headers are rewritten. The result
    // must match a fresh archive byte for byte.
    changeKey(file, readHeadersFromZOZ(file, kPublicKey), kKey);
    EXPECT_EQ(file, make(entries, kKey, kMaxTrashSize));
    EXPECT_EQ(read(file, "entry254", kKey), "text");

    // One byte of trash above the limit, and below one entry above it, are refused as a whole.
    EXPECT_EQ(make(entries, kKey, kMaxTrashSize + 1), "not written");
    entries.push_back({"one too many", ""});
    EXPECT_EQ(make(entries, kKey, kMaxTrashSize), "not written");
}

TEST(Archive, FalseClaimsGiveNoContent) {
    const std::string file = make({{"first", "good"}, {"second", std::string(1000, 'x')}}, kPublicKey);
    for (const auto& change : std::vector<std::function<void(ZipHeader&)>>{
             [](ZipHeader& header) { header.uncompressSize = 0xffffffff; },
             [](ZipHeader& header) { header.uncompressSize = 999; },
             [](ZipHeader& header) { header.compressSize -= 1; },
             [&](ZipHeader& header) { header.offset = file.size(); },
             [](ZipHeader& header) { header.md5 = md5("other"); },
         }) {
        EXPECT_EQ(read(tampered(file, change), "second", kPublicKey), std::nullopt);
        // The claim about the last entry spoils that entry alone; the one before it still reads.
        EXPECT_EQ(read(tampered(file, change), "first", kPublicKey), "good");
    }
    // An offset equal to the file's size costs only its own entry, as above. One byte further, the
    // headers as a whole are refused, and the first entry is lost too.
    const auto beyondTheFile = [&](ZipHeader& header) { header.offset = file.size() + 1; };
    EXPECT_EQ(read(tampered(file, beyondTheFile), "first", kPublicKey), std::nullopt);
}

TEST(Archive, DamageNeverGivesOtherContent) {
    const std::string file = make({{"a", "the first text"}, {"b", "the second text"}}, kKey);
    // Every shorter length is tried, from the empty file to one byte missing.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_EQ(read(file.substr(0, size), "b", kKey), std::nullopt);

    std::minstd_rand random;
    for (int round = 0; round < 5000; ++round) {
        std::string damaged = file;
        damaged[random() % damaged.size()] = static_cast<char>(random());
        // The changed byte may lie in the filler or the other entry, or happen to keep its value,
        // so the right text is as good an answer as a refusal. The generator has its default seed,
        // so each run makes the same damage.
        EXPECT_THAT(read(damaged, "b", kKey).value_or("refused"), testing::AnyOf("the second text", "refused"));
    }
}

// The built-in skins are made again when they do not read under the install's id, which the header walk alone does
// not tell: it finds each header by its magic, whatever length a wrong key gives its name.
TEST(Archive, OnlyItsOwnKeyReadsAHeaderBlockThatFillsItsFile) {
    // Streams that do not compress keep the places that a wrong key gives them inside the file.
    std::minstd_rand random;
    std::vector<Entry> entries;
    for (const char* name : {"Nubbo_kit_nubbo.plist", "Nubbo_kit_nubbo.png", "02_jump.plist", "puff.png", "a"}) {
        std::string noise(2000, '\0');
        // From 1 to 255, never 0, so the sum covers all 2000 bytes.
        for (char& byte : noise) byte = static_cast<char>(random() % 255 + 1);
        entries.push_back({name, noise});
    }
    const std::string file = make(entries, kKey);
    EXPECT_TRUE(fillsItsFile(readHeadersFromZOZ(file, kKey), file.size()));

    int walkedThrough = 0;
    for (int round = 0; round < 64; ++round) {
        std::string otherKey(kKey.size(), '0');
        for (char& digit : otherKey) digit = "0123456789abcdef"[random() % 16];
        const Directory directory = readHeadersFromZOZ(file, otherKey);
        // Counts the wrong keys under which headers were still found. Only these put
        // fillsItsFile() to a real test, since an empty directory is easy to refuse, so at least
        // one is required below.
        walkedThrough += !directory.headers.empty();
        EXPECT_FALSE(fillsItsFile(directory, file.size())) << otherKey;
    }
    EXPECT_GT(walkedThrough, 0) << "no wrong key got through the walk, so none was put to the test";
    EXPECT_FALSE(fillsItsFile(readHeadersFromZOZ(file, kPublicKey), file.size()));
    // The last stream now claims one byte more than lies between its start and the headers, so the
    // parts no longer add up to the file, even under the right key.
    const auto streamBeyondItsPlace = [](ZipHeader& header) { header.compressSize += 1; };
    const std::string overlong = tampered(make(entries, kPublicKey), streamBeyondItsPlace);
    EXPECT_FALSE(fillsItsFile(readHeadersFromZOZ(overlong, kPublicKey), overlong.size()));
}

}  // namespace
}  // namespace nubbo::archive
