#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace service {

class Database;

struct Pack {
    int version = 0;
    std::vector<std::string> files;
};

/// The content packs: one folder each, looked at anew for every request so that they can change while the service runs.
class Packs {
public:
    Packs(std::filesystem::path folder, Database& database) : folder_(std::move(folder)), database_(database) {}

    /// Empty when there is no such pack, or it has no files.
    std::optional<Pack> find(const std::string& name);
    std::optional<std::string> readFile(const std::string& name, const std::string& file) const;

private:
    /// A version holds for as long as the files keep their names, sizes and dates.
    struct KnownVersion {
        std::string stamp;
        int version = 0;
    };

    bool exists(const std::string& name) const;
    int versionOfContent(const std::string& name, const std::vector<std::string>& files);

    std::filesystem::path folder_;
    Database& database_;
    std::mutex mutex_;
    std::map<std::string, KnownVersion> known_;
};

}  // namespace service
