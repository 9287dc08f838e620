// Posting a picture with a short text to a social network, through the Java shell.
#pragma once

#include <optional>
#include <string>

#include "Architect/BaseMenuControl.h"
#include "Graphics/Image.h"

namespace nubbo {

/// Logs in when it has to, keeps the screen locked while the shell works, and turns the shell's answers into an alert
/// and a request result for the running screen.
class SNSConnectorBase {
public:
    virtual ~SNSConnectorBase() = default;

    virtual const char* getID() const = 0;
    bool isLogined() const { return logined_; }
    /// The post under way earns the posting reward. Here it only chooses the success text; the screen pays.
    bool getRewardAvailable() const { return rewardAvailable_; }

    void login();
    void logout();
    /// The image is copied if it has to wait for a login. Null fails with an alert.
    void postWall(const std::string& message, const Image* image, bool reward);

    // The shell's answers, on the drawing thread.
    void onLoginResult(bool success, const std::string& token);
    void onRequestResult(bool success);

protected:
    /// `name` is how the network appears in the names of Java methods and in message keys.
    SNSConnectorBase(std::string name, RequestResultId requestId) : name_(std::move(name)), requestId_(requestId) {}

    /// False when the shell lacks the method.
    virtual bool send(const std::string& text, ByteView jpeg) = 0;

private:
    struct Post {
        std::string message;
        Image image;
    };

    void onLoginSuccess();
    void onLoginFailed();
    void sendPost(const std::string& message, const Image& image);
    /// Forgets the post, and tells the player with the message of that ending.
    void fail(const char* messageEnding);

    bool callShell(const char* verb) const;
    std::string getMessage(const char* ending) const;

    std::string name_;
    RequestResultId requestId_;
    bool logined_ = false;
    bool rewardAvailable_ = false;
    /// A post has been asked for, and its result has not come.
    bool postPending_ = false;
    std::optional<Post> waitingForLogin_;
};

class SNSConnectorFacebook : public SNSConnectorBase {
public:
    SNSConnectorFacebook() : SNSConnectorBase("Facebook", REQUEST_FACEBOOK_POST) {}
    const char* getID() const override { return "facebook"; }

protected:
    bool send(const std::string& text, ByteView jpeg) override;
};

class SNSConnectorTwitter : public SNSConnectorBase {
public:
    SNSConnectorTwitter() : SNSConnectorBase("Twitter", REQUEST_TWITTER_POST) {}
    const char* getID() const override { return "twitter"; }

protected:
    bool send(const std::string& text, ByteView jpeg) override;
};

}  // namespace nubbo
