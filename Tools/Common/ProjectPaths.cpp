/*
 * Builds the project's paths from two macros, NUBBO_ROOT and NUBBO_BIN_DIR; the latter must be a
 * string literal, as it is joined to "/".
 */
#include "Common/ProjectPaths.h"

namespace tools {

std::string projectDir() {
    return NUBBO_ROOT;
}

std::string contentDir() {
    return projectDir() + "/Content";
}

std::string packageDir() {
    return projectDir() + "/build/package";
}

std::string packsDir() {
    return projectDir() + "/build/packs";
}

std::string noticesDir() {
    return projectDir() + "/build/notices";
}

std::string programPath(const std::string& name) {
    return NUBBO_BIN_DIR "/" + name;
}

}  // namespace tools
