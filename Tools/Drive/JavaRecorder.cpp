#include "Drive/JavaRecorder.h"

#include "App/GameManager.h"
#include "App/SNSConnector.h"
#include "Core/Format.h"
#include "Core/Report.h"
#include "DataModule/Files/AtomicFile.h"
#include "Files/Files.h"

namespace tools {
namespace {

using namespace nubbo;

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
    const std::string idFile = dataDir_ + "/unique-id";
    if (call.method == "getUniqueID") return readTextFile(idFile).value_or("");
    if (call.method == "getDeviceHash") return format("%zx", std::hash<std::string>()(dataDir_));
    if (call.method == "saveUniqueID" && !writeFileAtomically(idFile, call.arguments.at(0))) {
        log("cannot write " + idFile);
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
