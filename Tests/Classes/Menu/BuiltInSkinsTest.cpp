// The two skins that are made from the package, the default one and the credits', when the install gets its id. A
// launch that finds one damaged makes it again, so that the hero is drawn in a stage and in the credits.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Common/ChildProcess.h"
#include "Common/ProjectPaths.h"
#include "Common/TempDir.h"
#include "DataModule/Archive/Archive.h"
#include "DataModule/Archive/PackFiles.h"
#include "DataModule/Archive/ZipHeader.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Drive/Driver.h"
#include "Files/Files.h"
#include "Play/Hero/Nubbo.h"
#include "Play/Screens/PlayScene.h"
#include "Scene/Director.h"

namespace nubbo {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// The sheet of the hero's own poses, which both packs hold.
constexpr char kHeroSheet[] = "Nubbo_kit_nubbo.plist";

enum class Damage {
    CutShort,
    Removed,
    FolderRemoved,
    OtherKey,
    PostImageRemoved,
    PostImageZeroed,
    PostImageNoisy,
    PostImageCutShort,
    EntryDamaged
};

struct Case {
    const char* name;
    const char* pack;
    const char* otherPack;
    Damage damage;
};

constexpr Case kCases[] = {
    {"DefaultSkinCutShort", kDefaultSkinPack, kCreditSkinPack, Damage::CutShort},
    {"DefaultSkinRemoved", kDefaultSkinPack, kCreditSkinPack, Damage::Removed},
    {"DefaultSkinFolderRemoved", kDefaultSkinPack, kCreditSkinPack, Damage::FolderRemoved},
    {"DefaultSkinUnderAnotherKey", kDefaultSkinPack, kCreditSkinPack, Damage::OtherKey},
    {"DefaultSkinPostImageRemoved", kDefaultSkinPack, kCreditSkinPack, Damage::PostImageRemoved},
    {"DefaultSkinPostImageZeroed", kDefaultSkinPack, kCreditSkinPack, Damage::PostImageZeroed},
    {"DefaultSkinPostImageNoisy", kDefaultSkinPack, kCreditSkinPack, Damage::PostImageNoisy},
    {"DefaultSkinPostImageCutShort", kDefaultSkinPack, kCreditSkinPack, Damage::PostImageCutShort},
    {"DefaultSkinEntryDamaged", kDefaultSkinPack, kCreditSkinPack, Damage::EntryDamaged},
    {"CreditSkinCutShort", kCreditSkinPack, kDefaultSkinPack, Damage::CutShort},
    {"CreditSkinRemoved", kCreditSkinPack, kDefaultSkinPack, Damage::Removed},
    {"CreditSkinFolderRemoved", kCreditSkinPack, kDefaultSkinPack, Damage::FolderRemoved},
    {"CreditSkinUnderAnotherKey", kCreditSkinPack, kDefaultSkinPack, Damage::OtherKey},
    {"CreditSkinEntryDamaged", kCreditSkinPack, kDefaultSkinPack, Damage::EntryDamaged},
};

void PrintTo(const Case& damaged, std::ostream* out) {
    *out << damaged.name;
}

/// Which file is there, and when it was written: a file written again, even with the same bytes, keeps neither.
struct Written {
    ino_t inode;
    std::int64_t nanoseconds;
    bool operator==(const Written&) const = default;
};

void PrintTo(const Written& file, std::ostream* out) {
    *out << "inode " << file.inode << " written at " << file.nanoseconds << " ns";
}

std::optional<Written> written(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Written{status.st_ino, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

class BuiltInSkins : public testing::Test {
protected:
    /// A first run, which makes both packs when the service issues the id, and ends in order.
    BuiltInSkins() {
        tools::Driver firstRun(options());
        firstRun.prepare();
        firstRun.quit();
    }

    tools::DriveOptions options(bool allowMissing = false) const {
        return {.allowMissing = allowMissing, .dataDir = data.path()};
    }

    std::string packFolder(const std::string& pack) const { return data / ("Nubbo/" + pack); }
    std::string archivePath(const std::string& pack) const { return packFolder(pack) + "/" + kSkinArchive; }

    /// Every file that makes the pack.
    std::vector<std::optional<Written>> filesOf(const std::string& pack) const {
        std::vector<std::optional<Written>> files{written(archivePath(pack))};
        if (pack == kDefaultSkinPack) files.push_back(written(packFolder(pack) + "/" + kPostImageFile));
        return files;
    }

    std::string id() const { return engine::readTextFile(data / "unique-id").value(); }

    /// As a pack made under an id that the shell did not keep.
    void bindToAnotherKey(const std::string& pack) const {
        std::string file = engine::readTextFile(archivePath(pack)).value();
        const archive::Directory directory = archive::readHeadersFromZOZ(file, id());
        ASSERT_THAT(directory.headers, Not(IsEmpty()));
        archive::changeKey(file, directory, "0123456789abcdef0123456789abcdef");
        std::ofstream(archivePath(pack), std::ios::binary | std::ios::trunc) << file;
    }

    /// Scrambles the compressed bytes of one entry, and leaves the headers as they are.
    void damageEntry(const std::string& pack, const std::string& entry) const {
        std::string file = engine::readTextFile(archivePath(pack)).value();
        const archive::Directory directory = archive::readHeadersFromZOZ(file, id());
        const archive::ZipHeader* header = directory.find(entry);
        ASSERT_NE(header, nullptr) << entry;
        const std::size_t start = directory.trashSize + header->offset;
        for (std::size_t i = 0; i < header->compressSize; i += 3) file[start + i] = static_cast<char>(~file[start + i]);
        std::ofstream(archivePath(pack), std::ios::binary | std::ios::trunc) << file;
    }

    void damage(const Case& damaged) const {
        switch (damaged.damage) {
            case Damage::CutShort:
                fs::resize_file(archivePath(damaged.pack), fs::file_size(archivePath(damaged.pack)) / 2);
                break;
            case Damage::Removed: fs::remove(archivePath(damaged.pack)); break;
            case Damage::FolderRemoved: fs::remove_all(packFolder(damaged.pack)); break;
            case Damage::OtherKey: bindToAnotherKey(damaged.pack); break;
            case Damage::PostImageRemoved: fs::remove(postImage()); break;
            case Damage::PostImageZeroed:
                overwrite(postImage(), [](std::string& bytes) { bytes.assign(bytes.size(), 0); });
                break;
            case Damage::PostImageNoisy:
                overwrite(postImage(), [](std::string& bytes) {
                    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 2654435761u >> 13);
                });
                break;
            case Damage::PostImageCutShort: fs::resize_file(postImage(), fs::file_size(postImage()) - 100); break;
            case Damage::EntryDamaged: damageEntry(damaged.pack, kHeroSheet); break;
        }
    }

    std::string postImage() const { return packFolder(kDefaultSkinPack) + "/" + kPostImageFile; }

    static void overwrite(const std::string& path, const std::function<void(std::string&)>& change) {
        std::string bytes = engine::readTextFile(path).value();
        change(bytes);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    static PlayScene& scene() { return dynamic_cast<PlayScene&>(*Director::get().getRunningScene()); }

    static void expectHeroDrawn(tools::Driver& game) {
        const SpriteFrame* pose = scene().getNubbo()->getCharacterSprite()->getFrame();
        ASSERT_NE(pose, nullptr) << sceneStateName(game.scene());
        EXPECT_THAT(game.frames(), Contains(pose->name)) << sceneStateName(game.scene());
    }

    /// A stage, then the credits. The driver throws at the first thing missing, unless it is allowed.
    static void playBoth(tools::Driver& game, bool heroMustShow) {
        game.stage(1, 1);
        game.wait(1);
        if (heroMustShow) expectHeroDrawn(game);
        game.screen(SCENE_CREDIT);
        game.wait(1);
        if (heroMustShow) expectHeroDrawn(game);
    }

    tools::TempDir data;
};

class DamagedBuiltInSkin : public BuiltInSkins, public WithParamInterface<Case> {};

TEST_P(DamagedBuiltInSkin, IsMadeAgainSoThatTheHeroIsDrawnFromTheNextLaunchOn) {
    const Case& damaged = GetParam();
    const auto otherPack = filesOf(damaged.otherPack);
    damage(damaged);

    if (damaged.damage == Damage::EntryDamaged) {
        // The headers still read, so only the sheet's failure tells, and it marks the pack for the launch after.
        tools::Driver failing(options(true));
        playBoth(failing, false);
        EXPECT_THAT(failing.missing(), Contains(HasSubstr(std::string(damaged.pack) + "/" + kHeroSheet)));
        failing.quit();
        ASSERT_TRUE(fs::exists(packFolder(damaged.pack) + "/" + kVersionFile));
    }

    tools::Driver game(options());
    playBoth(game, true);
    game.quit();
    EXPECT_THAT(filesOf(damaged.pack), Each(Ne(std::nullopt))) << "every file of the pack is back";
    if (damaged.pack == std::string_view(kDefaultSkinPack)) {
        EXPECT_EQ(engine::readTextFile(postImage()),
                  engine::readTextFile(tools::packageDir() + "/" + kDefaultSkinPack + "/" + kPostImageFile));
    }
    EXPECT_FALSE(fs::exists(packFolder(damaged.pack) + "/" + kVersionFile)) << "the mark is cleared";
    EXPECT_EQ(filesOf(damaged.otherPack), otherPack) << "the pack that reads well is not made again";
}

INSTANTIATE_TEST_SUITE_P(EachPackAndDamage, DamagedBuiltInSkin, ValuesIn(kCases),
                         [](const TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Every launch checks both packs before the title shows, so it reads only their ends, not megabytes. The game runs in
// a child process, and strace counts what it reads of them.
TEST_F(BuiltInSkins, ALaunchToTheTitleReadsLittleOfThem) {
#ifdef __arm__
    GTEST_SKIP() << "the ARM build runs under an emulator, which strace cannot follow";
#endif
    constexpr long kMostBytes = 64 << 10;
    const std::string trace = data / "trace";
    std::ofstream(data / "script") << "until SCENE_MAIN\n";
    tools::ChildProcess game({"strace", "-E", "LSAN_OPTIONS=detect_leaks=0", "-f", "-qq", "-o", trace, "-e",
                              "trace=read,pread64,readv,preadv,preadv2", "-P", archivePath(kDefaultSkinPack), "-P",
                              archivePath(kCreditSkinPack), tools::programPath("nubbo-drive"), "--no-picture",
                              "--data-dir", data.path(), data / "script"},
                             {.readErrors = true});
    ASSERT_EQ(game.wait(), 0) << game.output();

    // Each line of the trace ends in what the call gave: the count of the bytes it read.
    long bytes = 0;
    int reads = 0;
    std::istringstream lines(engine::readTextFile(trace).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t result = line.rfind("= ");
        if (result == std::string::npos) continue;
        bytes += std::atol(line.c_str() + result + 2);
        ++reads;
    }
    EXPECT_GT(reads, 0) << "the packs are checked";
    EXPECT_LT(bytes, kMostBytes);
}

TEST_F(BuiltInSkins, PacksThatReadWellAreNotMadeAgain) {
    const auto defaultSkin = filesOf(kDefaultSkinPack);
    const auto creditSkin = filesOf(kCreditSkinPack);
    ASSERT_THAT(defaultSkin, Each(Ne(std::nullopt)));
    ASSERT_THAT(creditSkin, Each(Ne(std::nullopt)));

    tools::Driver game(options());
    playBoth(game, true);
    game.quit();
    EXPECT_EQ(filesOf(kDefaultSkinPack), defaultSkin);
    EXPECT_EQ(filesOf(kCreditSkinPack), creditSkin);
}

}  // namespace
}  // namespace nubbo
