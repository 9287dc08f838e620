/*
 * Turns the script's JSON into scenes in one pass, choosing the wording of each line by the worn
 * skin as it reads. The result holds only finished text, so a change of costume shows only after
 * the script is parsed again.
 */
#include "Menu/CutScene/CutSceneData.h"

#include "DataModule/Json.h"

namespace nubbo {
namespace {

constexpr int kChefSkinID = 218;

CutSceneScript readLine(const Json::Value& line, int wornSkinID) {
    // The ordinary words are also the fallback: a line without "contents_x" reads the same in
    // either costume.
    const std::string contents = json::getString(line, "contents");
    return {
        .type = static_cast<Speaker>(json::getInt(line, "type")),
        .profileID = json::getString(line, "profileID"),
        .name = json::getString(line, "name"),
        .contents = wornSkinID == kChefSkinID ? json::getString(line, "contents_x", contents) : contents,
    };
}

}  // namespace

std::optional<std::vector<CutSceneData>> parseCutScenes(std::string_view text, int wornSkinID) {
    const std::optional<Json::Value> document = json::parse(text);
    if (!document) return std::nullopt;

    std::vector<CutSceneData> scenes;
    for (const Json::Value& entry : json::getArray(*document, "scene")) {
        // Added before its contents are read, so even an entry without lines keeps its place and
        // the indices match the file's order.
        CutSceneData& scene = scenes.emplace_back();
        for (const Json::Value& file : json::getArray(entry, "profileFile")) {
            const std::string name = json::getString(file, "name");
            if (!name.empty()) scene.profileFiles.push_back("CutScene/" + name);
        }
        for (const Json::Value& line : json::getArray(entry, "script")) {
            scene.scripts.push_back(readLine(line, wornSkinID));
        }
    }
    return scenes;
}

}  // namespace nubbo
