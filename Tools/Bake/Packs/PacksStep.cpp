/*
 * Packs the staged files into the archives that the game loads. planPacks() makes one job for the
 * shop and one for each other staged folder but the notices. The jobs collect their files with
 * stagedEntries() and pass them to writeArchive(); a post image stays outside the archive and is
 * written beside it.
 */
#include "Packs/PacksStep.h"

#include <random>
#include <set>

#include "Core/BakeError.h"
#include "DataModule/Archive/Archive.h"
#include "DataModule/Archive/PackFiles.h"
#include "Notices/NoticeStep.h"
#include "Packs/ShopCatalogue.h"

namespace bake {
namespace {

using nubbo::archive::Entry;

const std::string kStaging = "staging";
/// Enough to mask a full header block with.
constexpr size_t kFillerSize = 2 * nubbo::archive::kMaxEntries * nubbo::archive::kMaskedFieldsPerHeader;

void writeArchive(JobFiles& files, const std::string& path, const std::vector<Entry>& entries) {
    // The default seed: a pack's version comes from its bytes, so they must be the same every time.
    std::minstd_rand random;
    std::string filler(kFillerSize, '\0');
    // The C++ standard fixes this engine's sequence, so the filler is also the same on every
    // machine. The cast keeps the low byte of each number.
    for (char& byte : filler) byte = static_cast<char>(random());

    const auto bytes = nubbo::archive::write(entries, filler, nubbo::archive::kPublicKey);
    if (!bytes) throw BakeError(files.folders().output + "/" + path, 0, "an archive holds from 1 to 255 files");
    files.write(path, *bytes);
}

/// All that the art steps left for a pack, but its post image.
std::vector<Entry> stagedEntries(JobFiles& files, const std::string& pack) {
    const std::string folder = kStaging + "/" + pack;
    std::vector<Entry> entries;
    for (const std::string& path : files.listBaked(folder)) {
        // Drops the folder and the slash after it: "staging/A/b.png" in the folder "staging/A"
        // becomes "b.png".
        const std::string name = path.substr(folder.size() + 1);
        if (name.find('/') != std::string::npos)
            throw BakeError(files.folders().output + "/" + path, 0, "a pack has no folders inside it");
        if (name != nubbo::kPostImageFile) entries.push_back({name, files.readBaked(path)});
    }
    return entries;
}

void bakeSkinPack(JobFiles& files, const std::string& pack) {
    // These two ship inside the package; any other skin goes to "packs/".
    const bool builtIn = pack == nubbo::kDefaultSkinPack || pack == nubbo::kCreditSkinPack;
    const std::string folder = (builtIn ? "package/" : "packs/") + pack + "/";
    writeArchive(files, folder + nubbo::kSkinArchive, stagedEntries(files, pack));
    // Nothing is posted from the credits.
    if (pack != nubbo::kCreditSkinPack)
        files.write(folder + nubbo::kPostImageFile,
                    files.readBaked(kStaging + "/" + pack + "/" + nubbo::kPostImageFile));
}

void bakeShopPack(JobFiles& files) {
    const std::string folder = std::string("packs/") + nubbo::kShopPack + "/";
    // The constructor checks all the shop's sources, so a mistake there stops the job before it
    // writes an archive.
    const ShopCatalogue catalogue(files);
    writeArchive(files, folder + nubbo::kItemDefinitionArchive,
                 {{nubbo::kItemDefinitionEntry, jsonText(catalogue.itemDefinitions())}});

    std::vector<Entry> translations;
    // One entry for each language. The documents hold the same offers and differ in their texts.
    for (const char* language : kLanguages)
        translations.push_back({std::string("ZoShop_") + language + ".json", jsonText(catalogue.shop(language))});
    writeArchive(files, folder + nubbo::kCatalogueArchive, translations);

    // The game insists on this archive, and an archive cannot be empty.
    std::vector<Entry> art = stagedEntries(files, nubbo::kShopPack);
    if (art.empty()) art.push_back({"Empty", ""});
    writeArchive(files, folder + nubbo::kShopArtArchive, art);
}

}  // namespace

std::vector<Job> planPacks(Inputs& inputs) {
    // A set, because a folder turns up once for each file in it but needs only one job.
    std::set<std::string> skins;
    for (const std::string& path : inputs.listBaked(kStaging)) {
        const size_t start = kStaging.size() + 1;
        // Cuts out the folder below "staging": "staging/A/b.png" gives "A".
        skins.insert(path.substr(start, path.find('/', start) - start));
    }
    // The shop has a job of its own below, and the notices' pictures are no pack.
    skins.erase(nubbo::kShopPack);
    skins.erase(kNoticesFolder);

    // The shop's job does not depend on staged art, since its tables come from the sources.
    std::vector<Job> jobs{{nubbo::kShopPack, bakeShopPack}};
    for (const std::string& pack : skins)
        jobs.push_back({pack, [pack](JobFiles& files) { bakeSkinPack(files, pack); }});
    return jobs;
}

}  // namespace bake
