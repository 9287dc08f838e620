/*
 * Maps HTTP paths to the wallets, packs and notices, and turns their results into JSON or file
 * bytes. A JSON route wraps a function from request to value in json(), which also shapes the
 * refusals; the file routes write their response through sendFile(). The handlers keep no state
 * between requests: they read fields, call one of the three objects and build the answer from what
 * it returns.
 */
#include "Routes.h"

#include <httplib.h>
#include <json/writer.h>

#include <cctype>
#include <ctime>
#include <optional>
#include <sstream>

#include "Digest.h"
#include "Notices.h"
#include "Packs.h"
#include "Refusal.h"
#include "Wallets.h"

namespace service {
namespace {

using httplib::Request;
using httplib::Response;

constexpr int kNotFound = 404;

/// From a multipart form, as the game sends it, or else from an encoded form or the query.
std::string field(const Request& request, const std::string& name) {
    // A field that is missing everywhere comes out as an empty string, so callers that must tell
    // the two apart use optionalField().
    return request.has_file(name) ? request.get_file_value(name).content : request.get_param_value(name);
}

// Keeps a missing field apart from an empty one. For a spend this matters: without a request name
// it is simply carried out, while an empty name is refused.
std::optional<std::string> optionalField(const Request& request, const std::string& name) {
    if (!request.has_file(name) && !request.has_param(name)) return std::nullopt;
    return field(request, name);
}

// Splits at commas and keeps empty items in the middle: "a,,b" gives three items. An empty text
// gives none, and a comma at the very end adds no empty item, so "a," gives one.
std::vector<std::string> listField(const Request& request, const std::string& name) {
    std::vector<std::string> items;
    std::istringstream text(field(request, name));
    for (std::string item; std::getline(text, item, ',');) items.push_back(item);
    return items;
}

// Percent-encodes byte by byte, so "a b" becomes "a%20b" and a UTF-8 letter becomes several
// escapes. The cast to unsigned char is needed because isalnum is undefined for negative values.
std::string encoded(const std::string& name) {
    std::string text;
    for (const char letter : name) {
        const bool plain = std::isalnum(static_cast<unsigned char>(letter)) || letter == '.' || letter == '_';
        text += plain ? std::string(1, letter) : '%' + toHex({&letter, 1});
    }
    return text;
}

// Starts from an object value, so that no members give {} and not null. If a key comes twice, the
// later value stays.
Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

// For "coin" and 99 the body is {"success":{"coin":99}}.
Json::Value success(const char* key, const Json::Value& value) {
    return object({{"success", object({{key, value}})}});
}

/// A refusal goes out with status 200 too, since the game does not read the body of an HTTP error.
httplib::Server::Handler json(std::function<Json::Value(const Request&)> answer) {
    // The handler owns the answer function, since the server calls it long after the registration
    // has returned. Only a Refusal is caught here; other exceptions leave the handler and reach
    // the server's own exception handler.
    return [answer = std::move(answer)](const Request& request, Response& response) {
        Json::Value body;
        try {
            body = answer(request);
        } catch (const Refusal& refusal) {
            body = object({{"error", object({{"type", refusal.type()}, {"msg", refusal.what()}})}});
        }
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        writer["emitUTF8"] = true;
        response.set_content(Json::writeString(writer, body), "application/json");
    };
}

void sendFile(Response& response, const std::optional<std::string>& bytes, const char* type) {
    if (bytes) {
        response.set_content(*bytes, type);
    } else {
        response.status = kNotFound;
    }
}

// Compares texts, not numbers: for version 7 only "7" is the latest, while "07", "8" or an empty
// text counts as old.
const char* statusOf(const std::optional<Pack>& pack, const std::string& clientVersion) {
    if (!pack) return "unknown";
    return clientVersion == std::to_string(pack->version) ? "latest" : "old";
}

Json::Value checkBatch(Packs& packs, const Request& request) {
    const std::vector<std::string> names = listField(request, "patchset_names");
    const std::vector<std::string> versions = listField(request, "current_versions");
    // Names and versions belong together by position, so lists of different length cannot be
    // paired. The loop below relies on this when it uses one index for both.
    if (names.size() != versions.size()) throw Refusal("InvalidRequestError", "Each pack needs one version.");

    Json::Value answer(Json::arrayValue);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::optional<Pack> pack = packs.find(names[i]);
        Json::Value entry = object({{"name", names[i]}, {"status", statusOf(pack, versions[i])}});
        // An unknown pack still gets its entry, with its status but without this member, so the
        // answer has one entry for each name asked for, in the same order.
        if (pack) entry["latest_version"] = pack->version;
        answer.append(object({{"patchset", entry}}));
    }
    return answer;
}

Json::Value describePack(Packs& packs, const Request& request) {
    const std::string name = field(request, "patchset_name");
    const std::optional<Pack> pack = packs.find(name);
    if (!pack) throw Refusal("UnknownPatchsetError", "There is no such pack.");

    Json::Value files(Json::arrayValue);
    for (const std::string& file : pack->files) {
        // Both parts are encoded because a folder or file name may hold characters that have a
        // meaning in an address. The address has no host, so the client resolves it against the
        // service it asked.
        files.append(object({{"name", file}, {"url", "/packs/" + encoded(name) + '/' + encoded(file)}}));
    }
    return object({{"status", statusOf(pack, field(request, "current_version"))},
                   {"patchset", object({{"name", name}, {"latest_version", pack->version}, {"files", files}})}});
}

// The lambdas outlive this call. They refer to the caller's Wallets object itself and not to the
// parameter, which is why that object has to outlive the server.
void addWalletRoutes(httplib::Server& server, Wallets& wallets) {
    server.Post("/auth/get_unique_id/", json([&](const Request&) { return success("id", wallets.create()); }));
    server.Post("/auth/current_coin/",
                json([&](const Request& request) { return success("coin", wallets.balance(field(request, "id"))); }));
    server.Post("/auth/use_coin/", json([&](const Request& request) {
                    return success("coin", wallets.spend(field(request, "id"), field(request, "coin"),
                                                         optionalField(request, "request")));
                }));
    server.Post("/auth/daily_coin/", json([&](const Request& request) {
                    // The time is the service's own, so a client has no say in which day it claims
                    // for.
                    return success("coin", wallets.claimDailyCoin(field(request, "id"), std::time(nullptr)));
                }));
    server.Post("/", json([&](const Request& request) {
                    // Throws a Refusal unless the skin is won, so the line below is reached only
                    // by winners.
                    wallets.requireSkinWon(field(request, "id"), field(request, "patchset_name"));
                    return success("won", true);
                }));
}

void addPackRoutes(httplib::Server& server, Packs& packs) {
    server.Post("/update/batch/", json([&](const Request& request) { return checkBatch(packs, request); }));
    server.Get("/update/", json([&](const Request& request) { return describePack(packs, request); }));
    // Each group takes one path segment, without a slash; matches[0] would be the whole path.
    server.Get("/packs/([^/]+)/([^/]+)", [&](const Request& request, Response& response) {
        sendFile(response, packs.readFile(request.matches[1], request.matches[2]), "application/octet-stream");
    });
}

void addNoticeRoutes(httplib::Server& server, const Notices& notices) {
    server.Post("/notice/list/", json([&](const Request& request) {
                    // Only the client knows by which name and port it reaches this service.
                    const std::string pictures = "http://" + request.get_header_value("Host") + "/notice/picture/";
                    // The inner lambda borrows the local prefix, which is fine because list()
                    // calls it only before returning.
                    return notices.list(field(request, "language"),
                                        [&](const std::string& name) { return pictures + encoded(name); });
                }));
    server.Get("/notice/picture/([^/]+)", [&](const Request& request, Response& response) {
        sendFile(response, notices.readPicture(request.matches[1]), "image/png");
    });
}

}  // namespace

void addRoutes(httplib::Server& server, Wallets& wallets, Packs& packs, const Notices& notices) {
    addWalletRoutes(server, wallets);
    addPackRoutes(server, packs);
    addNoticeRoutes(server, notices);
}

}  // namespace service
