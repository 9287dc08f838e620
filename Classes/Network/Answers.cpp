/*
 * Turns the service's JSON into names, paths and file lists, with no state kept between calls. The
 * two list readers test what they take with the small predicates at the top, and one bad entry
 * discards the whole list, so a caller never works from part of an answer.
 */
#include "Network/Answers.h"

#include <algorithm>
#include <cctype>

#include "DataModule/Archive/PackFiles.h"
#include "DataModule/Json.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {
namespace {

/// Without "..", backslashes and control characters.
bool isPlain(std::string_view text) {
    // Two dots are refused anywhere, so "a..b" fails too. The letter is unsigned because iscntrl
    // is undefined for negative values.
    return text.find("..") == std::string_view::npos &&
           std::ranges::none_of(text, [](unsigned char letter) { return letter == '\\' || std::iscntrl(letter); });
}

bool isFileName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos && isPlain(name);
}

/// Anything else, put after the service's address, could name another host.
bool isServicePath(std::string_view url) {
    // The leading slash ends the host part of the address, so text such as ".net/x" cannot
    // lengthen the host's name.
    return url.starts_with('/') && !url.starts_with("//") && isPlain(url);
}

void detachNotice(Json::Value& notice, const std::string& baseURL) {
    const std::string address = json::getString(notice, "content");
    // Only the base is cut, so the slash stays: base + "/img/1.png" becomes "/img/1.png". Testing
    // for that slash also keeps a base ending in port 80 from matching port 8080.
    if (address.starts_with(baseURL + '/')) notice["content"] = address.substr(baseURL.size());
}

}  // namespace

std::optional<Json::Value> parseSuccess(std::string_view response) {
    auto answer = json::parse(response);
    if (!answer || !answer->isObject() || !json::member(*answer, "error").isNull()) return std::nullopt;
    return answer;
}

bool isPatchsetName(std::string_view name) {
    return isFileName(name) && name != kDataDir && name != kNoticeDir;
}

// No value means malformed, while an empty list means that no pack is old. Entries with another
// status are skipped before their names are looked at.
std::optional<std::vector<std::string>> readOldPatchsets(const Json::Value& answer) {
    if (!answer.isArray()) return std::nullopt;
    std::vector<std::string> names;
    for (const Json::Value& entry : answer) {
        const Json::Value& patchset = json::getObject(entry, "patchset");
        if (patchset.isNull()) return std::nullopt;
        if (json::getString(patchset, "status") != "old") continue;
        // A relay passes over an empty name.
        const std::string& name = names.emplace_back(json::getString(patchset, "name"));
        if (!name.empty() && !isPatchsetName(name)) return std::nullopt;
    }
    return names;
}

// An empty result stands both for a refused entry and for an answer that lists no files.
std::vector<PatchsetFile> readPatchsetFiles(const Json::Value& answer) {
    std::vector<PatchsetFile> files;
    for (const Json::Value& entry : json::getArray(json::getObject(answer, "patchset"), "files")) {
        files.push_back({json::getString(entry, "name"), json::getString(entry, "url")});
        if (!isFileName(files.back().name) || !isServicePath(files.back().url)) return {};
    }
    return files;
}

void detachNoticesFromService(Json::Value& answer, const std::string& baseURL) {
    // The checks come first because operator[] on a mutable value would add a missing member to
    // the answer.
    if (json::getObject(answer, "event").isObject()) detachNotice(answer["event"], baseURL);
    if (json::getArray(answer, "list").isNull()) return;
    for (Json::Value& notice : answer["list"]) detachNotice(notice, baseURL);
}

}  // namespace nubbo
