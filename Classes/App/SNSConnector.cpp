/*
 * Takes a login or a post to the Java shell and handles the answers that come back later. A post
 * made while logged out is kept in waitingForLogin_, and a successful login sends it. The screen
 * is locked around each login or send that reaches the shell, and the matching result callback
 * unlocks it. postPending_ spans the whole way from postWall() to the result, so that login
 * messages and request results can tell whether a post is involved. Every early failure ends in
 * fail(), which clears that state.
 */
#include "App/SNSConnector.h"

#include <utility>

#include "App/ByteBuffer.h"
#include "App/GameManager.h"
#include "App/Logger.h"
#include "App/PlatformHelper.h"
#include "DataModule/Json.h"
#include "Java/JavaBridge.h"

namespace nubbo {
namespace {

constexpr char kConnector[] = "com/tallowbright/nubbo/SNSConnector";
constexpr size_t kFirstJpegCapacity = 1024;

/// Locks the screen until the shell answers. A call that never reached the shell gets no answer, so it leaves no lock.
template <class Call>
bool callLocked(const std::string& message, Call call) {
    // Locks before calling, so that the lock is already there for any answer to lift.
    GameManager::get()->lockScreen(message);
    const bool reached = call();
    if (!reached) GameManager::get()->unlockScreen();
    return reached;
}

}  // namespace

void SNSConnectorBase::login() {
    if (logined_) return;

    callShell("init");
    if (!callLocked(getMessage("LoginIng"), [this] { return callShell("login"); })) {
        // The argument is worked out before fail() clears postPending_, so a post that needed this
        // login is reported as a failed post.
        fail(postPending_ ? "PostingFailed" : "LoginFailed");
    }
}

void SNSConnectorBase::logout() {
    callShell("logout");
    logined_ = false;
}

void SNSConnectorBase::postWall(const std::string& message, const Image* image, bool reward) {
    Logger::log("postWall ENTER", getID());
    if (!image) {
        fail("PostingFailed");
        return;
    }
    postPending_ = true;
    rewardAvailable_ = reward;
    if (logined_) {
        sendPost(message, *image);
    } else {
        // Stored before login(), which may fail at once and must then find the post to discard it.
        waitingForLogin_ = Post{message, *image};
        login();
    }
}

void SNSConnectorBase::sendPost(const std::string& message, const Image& image) {
    ByteBuffer jpeg(kFirstJpegCapacity);
    const std::string text = message + " " + GameManager::get()->getDownloadLinkURL() + " ";
    // A picture that cannot be encoded stops here, before the screen is locked.
    const bool sent = PlatformHelper::getImageAsJPEG(&image, jpeg) &&
                      callLocked(getMessage("PostingIng"), [&] { return send(text, jpeg.getUsedBytes()); });
    if (!sent) fail("PostingFailed");
}

void SNSConnectorBase::onLoginResult(bool success, const std::string& /*token*/) {
    Logger::log("LOGIN RESULT", getID());
    GameManager::get()->unlockScreen();
    if (success) {
        onLoginSuccess();
    } else {
        onLoginFailed();
    }
}

void SNSConnectorBase::onLoginSuccess() {
    logined_ = true;
    // Takes the post out before sending it, so a second login result cannot send it again, and
    // fail() cannot destroy it while sendPost() still reads it.
    if (const std::optional<Post> post = std::exchange(waitingForLogin_, std::nullopt)) {
        sendPost(post->message, post->image);
    } else if (!postPending_) {
        // Shown for a plain login only. With a post under way, the outcome of the post is the
        // message.
        GameManager::get()->showAlert(getMessage("LoginSuccess"));
    }
}

void SNSConnectorBase::onLoginFailed() {
    logined_ = false;
    fail("LoginFailed");
}

void SNSConnectorBase::onRequestResult(bool success) {
    GameManager* game = GameManager::get();
    game->unlockScreen();
    const bool awaited = std::exchange(postPending_, false);
    // A success that nobody waits for is dropped, while a failure is still reported below.
    if (success && !awaited) return;

    const char* succeeded = rewardAvailable_ ? "PostingSuccessWithCandy" : "PostingSuccess";
    game->showAlert(getMessage(success ? succeeded : "PostingFailed"));
    game->onRequestResult(requestId_, success);
}

void SNSConnectorBase::fail(const char* messageEnding) {
    waitingForLogin_.reset();
    rewardAvailable_ = false;
    postPending_ = false;
    GameManager::get()->showAlert(getMessage(messageEnding));
}

bool SNSConnectorBase::callShell(const char* verb) const {
    // The method name is the verb plus the network, such as "loginTwitter", and "()V" means no
    // arguments and no result. The joined string is a temporary that lives until the call returns.
    return callJava({kConnector, (verb + name_).c_str(), "()V"});
}

std::string SNSConnectorBase::getMessage(const char* ending) const {
    // For Facebook and "PostingIng" the key is "MessageFacebookPostingIng".
    return systemMessage("Message" + name_ + ending);
}

bool SNSConnectorFacebook::send(const std::string& text, ByteView jpeg) {
    Json::Value parameters;
    parameters["message"] = text;
    parameters["link"] = GameManager::get()->getDownloadLinkURL();
    // The signature stands for three strings and a byte array, and the arguments must follow in
    // that order.
    return callJava({kConnector, "sendFacebookRequest", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[B)V"},
                    {"/me/photos", json::toCompactText(parameters), "POST", jpeg});
}

bool SNSConnectorTwitter::send(const std::string& text, ByteView jpeg) {
    return callJava({kConnector, "sendTwitterMessage", "(Ljava/lang/String;[B)V"}, {text, jpeg});
}

}  // namespace nubbo
