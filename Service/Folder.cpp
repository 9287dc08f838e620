/*
 * Lists a folder's entries of one type and reads a file only after its name was found in such a
 * list.
 */
#include "Folder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace service {

namespace fs = std::filesystem;

std::vector<std::string> listFolder(const fs::path& folder, fs::file_type type) {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename();
        // symlink_status does not follow links, so a link has a type of its own and matches
        // neither a regular file nor a directory.
        if (!name.starts_with('.') && entry.symlink_status(error).type() == type) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

bool folderLists(const fs::path& folder, fs::file_type type, const std::string& name) {
    // The binary search relies on the sorting in listFolder().
    return std::ranges::binary_search(listFolder(folder, type), name);
}

std::optional<std::string> readListedFile(const fs::path& folder, const std::string& name) {
    if (!folderLists(folder, fs::file_type::regular, name)) return std::nullopt;
    const fs::path path = folder / name;
    std::ifstream file(path, std::ios::binary);
    std::string bytes(fs::file_size(path), '\0');
    // A file that shrank after its size was taken fails here instead of giving padded bytes.
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

}  // namespace service
