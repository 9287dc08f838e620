#include "Packs.h"

#include <stdexcept>

#include "Database.h"
#include "Digest.h"
#include "Folder.h"

namespace service {

namespace fs = std::filesystem;

namespace {

/// The game keeps a version in 16 signed bits, and takes the negative ones for "none".
constexpr std::int64_t kLastVersion = 32767;
constexpr std::size_t kVersionDigits = 8;
constexpr int kHexadecimal = 16;

std::string stampOf(const fs::path& folder, const std::vector<std::string>& files) {
    std::string stamp;
    for (const std::string& file : files) {
        stamp += file + '/' + std::to_string(fs::file_size(folder / file)) + '/' +
                 std::to_string(fs::last_write_time(folder / file).time_since_epoch().count()) + '/';
    }
    return stamp;
}

std::string digestOf(const fs::path& folder, const std::vector<std::string>& files) {
    std::string digests;
    for (const std::string& file : files) digests += file + '/' + sha256(readListedFile(folder, file).value_or(""));
    return sha256(digests);
}

}  // namespace

std::optional<Pack> Packs::find(const std::string& name) {
    if (!exists(name)) return std::nullopt;
    std::vector<std::string> files = listFolder(folder_ / name, fs::file_type::regular);
    if (files.empty()) return std::nullopt;

    const std::string stamp = stampOf(folder_ / name, files);
    const std::lock_guard lock(mutex_);
    KnownVersion& known = known_[name];
    if (known.stamp != stamp) known = {stamp, versionOfContent(name, files)};
    return Pack{known.version, std::move(files)};
}

std::optional<std::string> Packs::readFile(const std::string& name, const std::string& file) const {
    return exists(name) ? readListedFile(folder_ / name, file) : std::nullopt;
}

bool Packs::exists(const std::string& name) const {
    return folderLists(folder_, fs::file_type::directory, name);
}

// The number comes from the digest, so that it means the same content on any service and after a lost database.
// Fifteen bits can collide; the database remembers the numbers given out, and other content takes the next free one.
int Packs::versionOfContent(const std::string& name, const std::vector<std::string>& files) {
    const std::string digest = digestOf(folder_ / name, files);
    const std::int64_t start = std::stoll(digest.substr(0, kVersionDigits), nullptr, kHexadecimal);
    for (std::int64_t step = 0; step <= kLastVersion; ++step) {
        const auto version =
            database_.run("SELECT version FROM pack_versions WHERE pack = ?1 AND digest = ?2", {name, digest});
        if (version) return static_cast<int>(*version);
        database_.run("INSERT OR IGNORE INTO pack_versions (pack, version, digest) VALUES (?1, ?2, ?3)",
                      {name, 1 + (start + step) % kLastVersion, digest});
    }
    throw std::runtime_error("the pack " + name + " has used up its versions");
}

}  // namespace service
