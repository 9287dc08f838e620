/*
 * Tries the folders in order and returns the first normalised path that exists. Each try is
 * recorded in `inputs`, so a file that later appears in an earlier folder changes the answer.
 */
#include "Art/SourcePath.h"

#include <filesystem>

namespace bake::art {

std::string findSource(Inputs& inputs, const std::string& name, const Place& namedAt, const std::string& recipe) {
    using std::filesystem::path;
    for (const path& folder : {path(namedAt.file).parent_path(), path(recipe).parent_path(), path(kArtFolder)}) {
        std::string candidate = (folder / name).lexically_normal();
        // An empty folder is skipped, so the content root itself is not searched.
        if (!folder.empty() && inputs.exists(candidate)) return candidate;
    }
    namedAt.fail("there is no file \"" + name + "\"");
}

}  // namespace bake::art
