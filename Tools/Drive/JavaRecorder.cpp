#include "Drive/JavaRecorder.h"

#include <algorithm>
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
/// In bytes. The game stores ids of at most 32 characters, so no id file comes near this; a larger one is refused
/// before a byte of it is read. The shell has the same bound (PlayerFiles.java).
constexpr std::uint64_t kLargestIdFile = 1024;
/// What the shell strips from both ends of the id: white space, as C counts it.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view stripped(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

/// What an id is made of: printable ASCII, as every id that the game takes from the service is.
bool isIdCharacter(char c) {
    return c > ' ' && c < '\x7f';
}

/// Why a file that is there holds no id that can be used, in the shell's words.
const char* whyNoId(const FileRead& read) {
    // Its target may be on a drive that is not mounted yet.
    if (read.outcome == FileRead::Outcome::Failed && read.error == ENOENT) return "a link that leads nowhere";
    if (read.outcome == FileRead::Outcome::Unfit) {
        switch (read.error) {
            case ELOOP: return "a link in a loop";
            case EFBIG: return "too large for an id";
            // A pipe or a device is never even read.
            case EINVAL: return "not a plain file";
            default: break;
        }
    }
    return std::strerror(read.error);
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
    const FileRead read = readWholeFile(idFile, kLargestIdFile);
    if (read.outcome == FileRead::Outcome::Absent) {
        uniqueId_.clear();
        return;
    }
    if (read.outcome != FileRead::Outcome::Read) throw cannotUse(whyNoId(read));
    // The shell hands the game the id as a Java string, so bytes that are no text could never reach it as they are.
    const std::string_view id = stripped(read.bytes);
    if (!std::ranges::all_of(id, isIdCharacter)) throw cannotUse("not an id");
    uniqueId_ = id;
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
