// Reading what the service sends, none of which is trusted. Include this from sources only.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubbo {

/// The answer, when it is a JSON object without an "error".
std::optional<Json::Value> parseSuccess(std::string_view response);

/// Whether a name can be that of a pack's folder: one that neither climbs out of the game's files nor holds saves.
bool isPatchsetName(std::string_view name);

/// The packs that a batch answer calls "old", in its order. Empty when the answer is malformed.
std::optional<std::vector<std::string>> readOldPatchsets(const Json::Value& answer);

struct PatchsetFile {
    std::string name;
    /// A path on the service.
    std::string url;
};

/// The files of a pack's answer; none at all if any of them has an unsafe name or address.
std::vector<PatchsetFile> readPatchsetFiles(const Json::Value& answer);

/// Turns the addresses of pictures on the service into paths. The list is kept between launches, and a service on the
/// player's own machine has another port each time.
void detachNoticesFromService(Json::Value& answer, const std::string& baseURL);

/// How far the update of one pack has come.
struct PatchsetUpdate {
    std::string name;
    Json::Value patchsetAnswer;
    std::vector<PatchsetFile> fileList;
    std::size_t fileIndex = 0;
};

}  // namespace nubbo
