/*
 * Passes usage events on to the Java class named by kAnalytics through callJava(). Each JNI
 * signature has to match its argument list in number, order and type, so change the two together.
 */
#include "App/Analytics.h"

#include "Java/JavaBridge.h"

namespace nubbo {
namespace {

constexpr char kAnalytics[] = "com/tallowbright/nubbo/Analytics";

}  // namespace

void Analytics::initGlobal() {
    callJava({kAnalytics, "initGlobal", "()V"});
}

void Analytics::trackPageview(const std::string& page) {
    callJava({kAnalytics, "trackPageview", "(Ljava/lang/String;)V"}, {page});
}

void Analytics::trackEvent(const std::string& group, const std::string& action, const std::string& detail, int value) {
    callJava({kAnalytics, "trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
             {group, action, detail, value});
}

}  // namespace nubbo
