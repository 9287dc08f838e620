#pragma once

#include <map>
#include <memory>
#include <string>

#include "Common/TempDir.h"

namespace tools {

/// A folder of links that mirrors the package, except for these maps, which are compiled from their text.
std::unique_ptr<TempDir> overlayMaps(const std::string& package, const std::map<std::string, std::string>& maps);

}  // namespace tools
