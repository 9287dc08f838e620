/*
 * Forwards platform requests to static-looking entry points of one Java class through the bridge,
 * each named with its JNI signature. Nothing here keeps state.
 */
#include "App/PlatformHelper.h"

#include "App/GameManager.h"
#include "Core/Format.h"
#include "Java/JavaBridge.h"

namespace nubbo {
namespace {

// Java names and signatures are matched at run time, so a change on either side must be made on
// both; the C++ build does not notice a mismatch.
constexpr char kAgent[] = "com/tallowbright/nubbo/NativeAgent";
constexpr char kGivesText[] = "()Ljava/lang/String;";
constexpr char kTakesText[] = "(Ljava/lang/String;)V";

}  // namespace

std::string PlatformHelper::getUniqueID() {
    return callJavaForText({kAgent, "getUniqueID", kGivesText});
}

void PlatformHelper::saveUniqueID(const std::string& id) {
    callJava({kAgent, "saveUniqueID", kTakesText}, {id});
}

std::string PlatformHelper::getDeviceHash() {
    return callJavaForText({kAgent, "getDeviceHash", kGivesText});
}

void PlatformHelper::vibrate(float seconds) {
    callJava({kAgent, "vibrate", "(F)V"}, {seconds});
}

void PlatformHelper::sendEmail(const std::string& address, const std::string& subject, const std::string& body) {
    // Three strings in and nothing out; the arguments must follow in the signature's order.
    callJava({kAgent, "sendEmail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
             {address, subject, body});
}

void PlatformHelper::openURL(const std::string& url) {
    callJava({kAgent, "openURL", kTakesText}, {url});
}

void PlatformHelper::initADBanner(int adId, float margin) {
    callJava({kAgent, "initADBanner", "(IF)V"}, {adId, margin});
}

void PlatformHelper::showADBanner() {
    callJava({kAgent, "showADBanner", "()V"});
}

void PlatformHelper::hideADBanner(bool forPlay) {
    callJava({kAgent, "hideADBanner", "(Z)V"}, {forPlay});
}

void PlatformHelper::showTapjoyOffers() {
    // Takes the ID from GameManager, not from the Java call above.
    callJava({kAgent, "showTapjoyOffers", kTakesText}, {GameManager::get()->getUniqueID()});
}

// Formats as printf does, so the arguments must match the pattern. Patterns that come from content
// belong to formatMessage, which checks them.
std::string PlatformHelper::formString(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace nubbo
