// The native methods of Probe.java.
#include <thread>

#include "App/Analytics.h"
#include "App/GameManager.h"
#include "App/PlatformHelper.h"
#include "App/SNSConnector.h"
#include "Architect/PaddingScene.h"
#include "Core/Format.h"
#include "Core/Report.h"
#include "Graphics/Image.h"
#include "Java/JniBridge.h"
#include "Scene/ColorLayer.h"
#include "Scene/Director.h"

using namespace nubbo;

namespace {

constexpr char kProbe[] = "com/tallowbright/nubbo/Probe";
constexpr JavaMethod kEcho{kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;"};
constexpr JavaMethod kDescribe{kProbe, "describe", "(Ljava/lang/String;IFZ[B)Ljava/lang/String;"};
constexpr Rgba kRed{255, 0, 0};

// The picture is built on the first call and lives until the program ends, so its address stays
// good however long a post takes. Pixel 65 of the 64 wide image, for example, is at 1, 1.
void postTo(SNSType network) {
    static const Image picture = [] {
        Image image = Image::blank(64, 48);
        for (int i = 0; i < image.width * image.height; ++i) image.setPixel(i % image.width, i / image.width, kRed);
        return image;
    }();
    GameManager::get()->getSNS(network)->postWall("별 \"셋\"", &picture, false);
}

// Turns input into lines that a test can wait for, such as "input finger began 100 350"; a touch
// that stands for a key says "key" instead.
class InputPrinter : public Layer {
public:
    InputPrinter() {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    void onTouchesBegan(Touches touches) override { print("began", touches); }
    void onTouchesMoved(Touches touches) override { print("moved", touches); }
    void onTouchesEnded(Touches touches) override { print("ended", touches); }
    void onTouchesCancelled(Touches touches) override { print("cancelled", touches); }
    void onBackKey() override { log("input back"); }

private:
    static void print(const char* phase, Touches touches) {
        for (const Touch& touch : touches) {
            log(format("input %s %s %g %g", touch.fromKey ? "key" : "finger", phase, touch.location.x,
                       touch.location.y));
        }
    }
};

// Fills the window with red, which the tests look for in the screen's pixels, and puts the printer
// on top.
class ProbeScene : public PaddingScene {
public:
    ProbeScene() {
        addChild(make<ColorLayer>(kRed));
        addChild(make<InputPrinter>());
    }

    void onRequestResult(RequestResultId id, bool ok) override {
        log(format("result %d %d locked %d", id, ok, GameManager::get()->isScreenLocked()));
        // The Facebook result, good or bad, sets off the Twitter post, whose own result has
        // another id and so ends the chain. The post goes through the scheduler instead of running
        // inside this callback.
        if (id == REQUEST_FACEBOOK_POST) scheduleOnce(&ProbeScene::postToTwitter, 0);
    }

private:
    void onEnter() override { log("scene entered"); }
    void onExit() override { log("scene left"); }
    void postToTwitter() { postTo(SNS_TWITTER); }
};

void callTheProbe() {
    using namespace std::string_view_literals;
    const std::uint8_t bytes[] = {0, 255};
    // The sv suffix keeps the full length, where a plain literal would end at the zero byte. The
    // emoji takes two UTF-16 units in Java, and \xff can occur in no valid UTF-8. The arguments
    // follow the signature in kDescribe: text, int, float, boolean and bytes.
    log("mixed " + callJavaForText(kDescribe, {"가\0😀\xff!"sv, -7, 0.5f, true, JavaBytes(bytes)}));
    log("echo " + callJavaForText(kEcho, {"가😀"}));
    // The angle brackets make an empty result visible in the line.
    log("null <" + callJavaForText({kProbe, "giveNull", "()Ljava/lang/String;"}) + ">");
    // An absent class, an absent method, a number where echo takes a String, and the probe's fail
    // method, in that order in the printed line.
    log(format("refused %d %d %d %d", callJava({"no/such/Class", "echo", "()V"}), callJava({kProbe, "absent", "()V"}),
               callJava(kEcho, {1}), callJava({kProbe, "fail", "()V"})));
    // The VM does not know a thread made by C++ until it is attached, so this call needs that done
    // first. Joining at once keeps the printed lines in order.
    std::thread([] { log("thread " + callJavaForText(kEcho, {"attached"})); }).join();

    // Four times the VM's heap, inside one native call: it only fits if no reference is left behind.
    const std::string megabyte(1 << 20, 'x');
    int echoed = 0;
    // Each comparison adds 1 when the megabyte comes back unchanged, so 256 means that no echo was
    // lost or cut. Local references last until the native method returns to Java, unless they are
    // deleted earlier.
    for (int i = 0; i < 256; ++i) echoed += callJavaForText(kEcho, {megabyte}) == megabyte;
    log(format("echoed %d", echoed));
}

/// Passes calls on, and prints those that the shell refuses.
struct Witness : JavaBridge {
    // Taken when the witness is built, which must be before it is installed; otherwise it would
    // pass calls to itself without end.
    JavaBridge* bridge = platform().java;

    std::optional<std::string> callStatic(const JavaMethod& method, std::span<const JavaArgument> arguments) override {
        std::optional<std::string> result = bridge->callStatic(method, arguments);
        // An empty text is still an answer; a call counts as refused when there is no result at
        // all.
        if (!result) log(format("the shell lacks %s", method.name));
        return result;
    }
};

void callTheShell() {
    Witness witness;
    platform().java = &witness;
    log("id before <" + PlatformHelper::getUniqueID() + ">");
    PlatformHelper::saveUniqueID("secret");
    PlatformHelper::getDeviceHash();
    PlatformHelper::vibrate(0.5f);
    PlatformHelper::initADBanner(1, 0);
    PlatformHelper::showADBanner();
    PlatformHelper::hideADBanner(true);
    PlatformHelper::showTapjoyOffers();
    // A local file, a word shaped like a command-line option, and a web address with characters
    // that mean something to a command shell.
    for (const char* link : {"file:///etc/passwd", "--help", "https://example.org/a?b=$(c);d"}) {
        PlatformHelper::openURL(link);
    }
    PlatformHelper::sendEmail("help@example.org", "A & B", "1\n2");
    Analytics::initGlobal();
    Analytics::trackPageview("main_pageview");
    Analytics::trackEvent("shop", "main_page", "", 0);
    for (const SNSType network : {SNS_FACEBOOK, SNS_TWITTER}) GameManager::get()->getSNS(network)->logout();
    // The witness is a local object, so the platform must have its old bridge back before this
    // function returns.
    platform().java = witness.bridge;
}

}  // namespace

extern "C" {

// The VM finds these functions by their names, which spell out the Java package, class and method,
// so a rename on one side needs the same on the other.
JNIEXPORT void Java_com_tallowbright_nubbo_Probe_showScene(JNIEnv*, jclass) {
    Director::get().replaceScene(make<ProbeScene>());
}

JNIEXPORT void Java_com_tallowbright_nubbo_Probe_post(JNIEnv*, jclass) {
    postTo(SNS_FACEBOOK);
}

JNIEXPORT void Java_com_tallowbright_nubbo_Probe_callEverything(JNIEnv*, jclass) {
    callTheProbe();
    callTheShell();
}

}  // extern "C"
