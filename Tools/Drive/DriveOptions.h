#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "Core/Geometry.h"
#include "Core/Platform.h"

namespace tools {

/// An address where nothing answers, for a game without a network.
inline constexpr char kNoService[] = "http://127.0.0.1:1";

struct DriveOptions {
    engine::Size size{960, 640};
    engine::Language language = engine::Language::English;
    /// Needed for screenshots, and slower.
    bool picture = false;
    /// Missing content is listed on standard error instead of ending the run.
    bool allowMissing = false;
    /// The game seeds its dice from the clock, which starts this many seconds after 2024-03-01 12:00 in UTC+9.
    unsigned seed = 0;
    /// Empty: a temporary folder.
    std::string dataDir;
    /// Empty: the baked package.
    std::string packageDir;
    /// Empty: a service of its own, with its database in the data folder.
    std::string service;
    /// Further settings of the host, such as "debug".
    std::map<std::string, std::string> settings;
    /// Maps written as text that take the place of the package's, by their names in Content/Maps: "Chapter2/01".
    std::map<std::string, std::string> maps;
};

/// A step that cannot be carried out, a wait that has run out, or missing content.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tools
