/*
 * Makes a uniquely named folder and removes it again.
 */
#include "Common/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tools {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "nubbo-XXXXXX") {
    // mkdtemp writes the final name over the X's, inside path_ itself.
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tools
