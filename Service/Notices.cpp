/*
 * Builds the notices' JSON from a stored file, with picture names replaced by addresses from the
 * caller, and reads the pictures themselves.
 */
#include "Notices.h"

#include <json/reader.h>

#include <sstream>

#include "Folder.h"

namespace service {
namespace {

/// A list names each picture's file; the game wants its address.
Json::Value published(Json::Value notice, const Notices::AddressOfPicture& addressOf) {
    Json::Value picture;
    // A notice without a picture, or a null one, passes through unchanged.
    if (notice.removeMember("picture", &picture)) notice["content"] = addressOf(picture.asString());
    return notice;
}

}  // namespace

Json::Value Notices::list(const std::string& language, const AddressOfPicture& addressOf) const {
    auto text = readListedFile(folder_, "notices_" + language + ".json");
    if (!text) text = readListedFile(folder_, "notices_en.json");
    Json::Value stored;
    // The stream operator throws on malformed JSON. With neither file present, stored stays null,
    // which gives an empty list and a null event.
    if (text) std::istringstream(*text) >> stored;

    Json::Value answer;
    answer["list"] = Json::arrayValue;
    for (const Json::Value& notice : stored["list"]) answer["list"].append(published(notice, addressOf));
    answer["event"] = published(stored["event"], addressOf);
    return answer;
}

std::optional<std::string> Notices::readPicture(const std::string& name) const {
    return name.ends_with(".png") ? readListedFile(folder_, name) : std::nullopt;
}

}  // namespace service
