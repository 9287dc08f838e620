#include "Drive/JavaRecorder.h"

#include <cerrno>
#include <cstring>

#include "App/GameManager.h"
#include "App/SNSConnector.h"
#include "Core/Format.h"
#include "Core/Report.h"
#include "DataModule/Files/AtomicFile.h"
#include "Drive/DriveOptions.h"
#include "Files/Files.h"

namespace tools {
namespace {

using namespace nubbo;

constexpr char kIdFile[] = "/unique-id";
/// What the shell strips from both ends of the id: the characters below 128 that Java counts as white space.
constexpr std::string_view kBlanks = " \t\n\v\f\r\x1c\x1d\x1e\x1f";

std::string_view stripped(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

struct Network {
    SNSType type;
    std::string_view login;
    std::string_view post;
};

constexpr Network kNetworks[] = {
    {SNS_FACEBOOK, "loginFacebook", "sendFacebookRequest"},
    {SNS_TWITTER, "loginTwitter", "sendTwitterMessage"},
};

struct ToText {
    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(float number) const { return format("%g", number); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(JavaBytes bytes) const { return std::string(asText(bytes)); }
};

}  // namespace

void JavaRecorder::openDataFolder() {
    const std::string idFile = dataDir_ + kIdFile;
    const auto cannotUse = [&](const char* why) {
        return DriveError("cannot use the data folder " + dataDir_ + " (" + idFile + ": " + why + ")");
    };
    const FileRead read = readWholeFile(idFile);
    switch (read.outcome) {
        case FileRead::Outcome::Read: uniqueId_ = stripped(read.bytes); break;
        case FileRead::Outcome::Absent: uniqueId_.clear(); break;
        case FileRead::Outcome::Failed: throw cannotUse(std::strerror(read.error));
        // A pipe or a device is never even read.
        case FileRead::Outcome::Unfit:
            throw cannotUse(read.error == EINVAL ? "not a plain file" : std::strerror(read.error));
    }
}

std::vector<std::vector<std::string>> JavaRecorder::callsTo(std::string_view method) const {
    std::vector<std::vector<std::string>> found;
    for (const JavaCall& call : calls_) {
        if (call.method == method) found.push_back(call.arguments);
    }
    return found;
}

void JavaRecorder::deliverAnswers() {
    if (!answering) return;
    for (const auto& answer : std::exchange(answers_, {})) answer();
}

std::optional<std::string> JavaRecorder::callStatic(const JavaMethod& method, std::span<const JavaArgument> arguments) {
    if (missingMethods.contains(method.name)) return std::nullopt;
    if (!fitsSignature(method.signature, arguments)) {
        reportMissing("Java method for these arguments", method.name);
        return std::nullopt;
    }
    JavaCall& call = calls_.emplace_back(JavaCall{method.name});
    for (const JavaArgument& argument : arguments) call.arguments.push_back(std::visit(ToText(), argument));
    return carryOut(call);
}

std::string JavaRecorder::carryOut(const JavaCall& call) {
    if (call.method == "getUniqueID") return uniqueId_;
    if (call.method == "getDeviceHash") return format("%zx", std::hash<std::string>()(dataDir_));
    if (call.method == "saveUniqueID") {
        // As in the shell, an id that could not be stored is not kept either.
        if (writeFileAtomically(dataDir_ + kIdFile, call.arguments.at(0))) {
            uniqueId_ = call.arguments.at(0);
        } else {
            log("cannot write " + dataDir_ + kIdFile);
        }
    }
    if (call.method == "showTapjoyOffers") {
        answers_.push_back([] { GameManager::get()->showAlert(systemMessage("MessageNoOffers")); });
    }
    for (const Network& network : kNetworks) {
        const auto connector = [&network] { return GameManager::get()->getSNS(network.type); };
        if (call.method == network.login) {
            answers_.push_back([this, connector] { connector()->onLoginResult(loginSucceeds, "token"); });
        } else if (call.method == network.post) {
            answers_.push_back([this, connector] { connector()->onRequestResult(postSucceeds); });
        }
    }
    return {};
}

}  // namespace tools
