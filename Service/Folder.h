// Reading the folders that the service delivers. A name from a request is only ever compared with what a folder
// lists, so no request can reach a file elsewhere.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace service {

/// The sorted names of a folder's entries of one type, without hidden ones and links. A missing folder has none.
std::vector<std::string> listFolder(const std::filesystem::path& folder, std::filesystem::file_type type);

bool folderLists(const std::filesystem::path& folder, std::filesystem::file_type type, const std::string& name);

/// Empty when the folder lists no such file. Throws when it does and the file cannot be read.
std::optional<std::string> readListedFile(const std::filesystem::path& folder, const std::string& name);

}  // namespace service
