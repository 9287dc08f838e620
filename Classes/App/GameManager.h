#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "App/Messages.h"
#include "App/SaveAlert.h"
#include "App/SceneHistory.h"
#include "App/ScreenMetrics.h"
#include "App/TipBook.h"
#include "Architect/BaseMenuControl.h"
#include "Architect/Event.h"
#include "Core/Platform.h"
#include "Core/Ref.h"

namespace engine {
class Node;
class Scene;
enum class PixelFormat;
}  // namespace engine

namespace nubbo {

class SNSConnectorBase;

enum SNSType : int { SNS_FACEBOOK = 0, SNS_TWITTER = 1 };

/// The tag of an alert whose answer nobody waits for.
inline constexpr int kNoAlertTag = -1;
/// Alerts stand above every other popup of a screen, the lock screen too.
inline constexpr int kAlertZOrder = 10000;

/// The centre of the application: screen metrics, texts and file variants (GameManager.cpp), the way from screen to
/// screen (GameManagerFlow.cpp), and dialogs (GameManagerDialogs.cpp).
class GameManager {
    /// Keeps the constructor for get().
    struct Key {};

public:
    explicit GameManager(Key);
    /// Makes the manager on first use, from the director's window size and the platform's language.
    static GameManager* get();
    /// Deletes the manager alone. A game in progress ends through finishGame().
    static void purge();
    ~GameManager();

    /// Half-size art is in use. Set at launch, before the manager is made.
    static inline bool isLowResolution = false;
    static inline int idAD = 1;
    /// The shop's guided first visit is under way.
    static inline bool isShopTutorialIng = false;

    // Screen metrics. ScreenMetrics.h has short forms of the common ones.
    float getScreenWidth() const { return metrics_.screen.width; }
    float getScreenHeight() const { return metrics_.screen.height; }
    float getScreenPaddingX() const { return metrics_.padding.x; }
    float getScreenPaddingY() const { return metrics_.padding.y; }
    float getNodeScaleX() const { return metrics_.nodeScale.x; }
    float getNodeScaleY() const { return metrics_.nodeScale.y; }
    float getNodeScaleStandard() const { return metrics_.nodeScaleStandard; }
    float getPosScaleStandard() const { return metrics_.posScaleStandard; }

    // Language, texts and file variants.
    Language getCurrentLanguage() const { return currentLanguage_; }
    bool isKorean() const { return currentLanguage_ == Language::Korean; }
    /// The language as the web service names it.
    std::string getLanugageCodeStr() const { return isKorean() ? "kr" : "en"; }
    /// The half-size variant ("_3GS") of a picture or sheet in low-resolution mode.
    static std::string getResourceFileName(std::string path);
    /// The variant ("_ko" or "_en") of a text file.
    std::string getTextFileName(std::string path) const;
    PixelFormat getResourcePixelFormat(const std::string& path) const;
    /// An unknown key is reported as missing content and gives "". Messages.h has a short form that also formats.
    std::string getSystemMessage(const std::string& key) const;
    const tipObject* getTip(int chapterIndex) const { return tips_.getTip(chapterIndex); }
    const tipObject* getBossTip(int chapterIndex) const { return tips_.getBossTip(chapterIndex); }

    // The install and the world outside.
    const std::string& getUniqueID() const { return uniqueID_; }
    /// The id is also the key of the device-bound archives from now on.
    void setUniqueID(std::string id);
    SNSConnectorBase* getSNS(SNSType type) const { return sns_.at(type).get(); }
    std::string getMailAddress() const;
    std::string getDownloadLinkURL() const;
    std::string getTwitterLinkURL() const;
    std::string getFacebookLinkURL() const;
    std::string getFiveStarURL() const;
    std::string getLumetADURL() const;

    // From screen to screen. The director changes scenes at the start of its next frame.
    void startGame();
    /// Enters a screen and keeps the current one in the history. Asking for the current screen needs `force`.
    void startScreen(SceneState state, bool force);
    /// Enters a screen that takes the current one's place in the history.
    void replaceScreen(SceneState state);
    /// Enters the screen below afresh; below the title there is only the end of the game.
    void backScreen();
    /// For the loading scene: the state's resources are ready.
    void startScreenFromLoading(SceneState state);
    /// Gives up the current screen for lack of content: tells the player what is missing and then goes back, which
    /// from the title ends the game.
    void abandonScreen(const std::string& missing);
    /// Holds the game when a saved document cannot be read: going on would show a new player's progress in place of
    /// the player's. Shows no other screen until readSavesAgain() can read every one, only a message that cannot be
    /// closed. A game that ends meanwhile saves the others, and names the first that still cannot be read as its
    /// last word.
    void stopForUnreadableSaves(const std::string& archive);
    /// For that message's OK: reads the documents that could not be read again. False while one still cannot be
    /// read; once all can, the screen that the game was held on is loaded afresh, as a launch would.
    bool readSavesAgain();
    SceneState getCurrentSceneState() const { return history_.top(); }
    const SceneHistory& getHistory() const { return history_; }
    /// The current state's own scene is the running one: neither its loading scene nor a fade.
    bool isScreenShowing() const;
    /// Pauses a stage that is being played, as when the application goes to the background.
    void pauseGame();
    /// Saves and ends everything before the next frame, so it is safe inside any callback.
    void finishGame();

    /// The title has been through its server requests in this launch; until then it loads behind the boot picture.
    bool getFirstRunDone() const { return firstRunCheckDone_; }
    void setFirstRunDone(bool done) { firstRunCheckDone_ = done; }
    /// What the selection screen remembers from one visit to the next. It is kept here so that it ends with the game.
    struct SelectMemory {
        bool firstRunDone = false;
        bool isBossClear = false;
    };
    SelectMemory& getSelectMemory() { return selectMemory_; }

    // Popups and dialogs. Every popup of a screen goes on it through showPopup(), so that all of them stand in one
    // order, drawn and touched alike. The answer of a dialog reaches `listener` as an Event that carries `tag` and
    // `userData`.

    /// Puts a popup on `screen`, which need not be running yet, or without one on the screen that dialogs go on now
    /// (the running one, or the one that a fade brings in). Null when there is no such screen.
    Node* showPopup(Scene* screen, const Ref<Node>& popup, int z);
    void showAlert(const std::string& message, int tag = kNoAlertTag, EventListener* listener = nullptr,
                   UserData userData = 0, bool dim = true, Scene* screen = nullptr);
    void showOkCancelAlert(const std::string& message, int tag, EventListener* listener, UserData userData = 0,
                           bool dim = true);
    void showNoticePopup(int noticeId, const std::string& imageUrl, const std::string& linkUrl);
    void showOptionPopup();
    /// Locks nest: the spinner, with the first lock's message, stays until the last unlock.
    void lockScreen(const std::string& message);
    void unlockScreen();
    bool isScreenLocked() const { return lockCount_ > 0; }
    /// Every back-key handler calls this first; true means that the key is used up.
    bool removeRemovablePopup();
    void refreshConfirmLayers();
    /// Hands the result of a post to the running screen.
    void onRequestResult(RequestResultId requestId, bool ok);

private:
    void loadResourcePixelFormat();
    void loadSystemMessages();
    void loadTips();

    void startScreenWithCurrentState();
    void showLoading(SceneState state, bool fade);
    void showScreen(SceneState state, bool fade);

    ScreenMetrics metrics_;
    Language currentLanguage_;
    std::map<std::string, std::string> systemMessages_;
    std::map<std::string, int> resourceFormats_;
    TipBook tips_;

    std::string uniqueID_;
    std::array<std::unique_ptr<SNSConnectorBase>, 2> sns_;

    SceneHistory history_;
    /// The current state's own scene, once it has been made.
    Weak<Scene> screen_;
    bool firstRunCheckDone_ = false;
    SelectMemory selectMemory_;
    bool finishing_ = false;
    /// No screen is shown while a saved document cannot be read.
    bool waitingForSaves_ = false;
    /// What the game says as it ends while it waits: which document cannot be read.
    std::string unreadSavesReport_;

    int lockCount_ = 0;
    Weak<Node> lockLayer_;
    SaveAlert saveAlert_;
};

}  // namespace nubbo
