// The story's script, as it is read from "CutScene/Script.json".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubbo {

/// A script may hold other numbers; such a line changes nothing on the screen.
enum class Speaker : int { Narrator = 0, Left = 1, Right = 2 };

/// One line.
struct CutSceneScript {
    Speaker type = Speaker::Narrator;
    /// The sprite frame of the speaker's portrait.
    std::string profileID;
    std::string name;
    std::string contents;
};

/// The lines of one page.
struct CutSceneData {
    /// The sheets that hold the portraits, as paths in the package.
    std::vector<std::string> profileFiles;
    std::vector<CutSceneScript> scripts;
};

/// Empty when the text is not JSON. Some lines read differently to a player who wears the chef's costume.
std::optional<std::vector<CutSceneData>> parseCutScenes(std::string_view text, int wornSkinID);

}  // namespace nubbo
