/*
 * Small file helpers that the baker and its jobs share. Reading reports failure by an empty
 * optional and writing by an exception, while listing a folder that does not exist gives an empty
 * list.
 */
#include "Core/Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Also fails when the file has become shorter since its size was taken.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    static std::atomic<int> serial;
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    // The process id and the serial keep drafts of other processes and threads apart. The draft
    // lies in the target's folder because a rename cannot cross file systems, and its leading dot
    // hides it from `listFiles`.
    const fs::path draft = folder / (".draft-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk may show only now; the check must come after.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(draft, path);
}

std::vector<std::string> listFiles(const std::string& root, const std::string& folder, std::string_view suffix) {
    std::vector<std::string> files;
    const fs::path start = fs::path(root) / folder;
    if (!fs::is_directory(start)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(start)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.'))
            files.push_back(entry.path().lexically_relative(root));
    }
    // Directory order is unspecified, and a list's fingerprint depends on the order.
    std::ranges::sort(files);
    return files;
}

std::string fingerprint(std::string_view bytes) {
    return std::to_string(std::hash<std::string_view>{}(bytes));
}

}  // namespace bake
