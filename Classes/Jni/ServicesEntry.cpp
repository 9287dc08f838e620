// The questions and answers of the shell's classes NativeAgent and SNSConnector. They come on the drawing thread.
#include "App/GameManager.h"
#include "App/PlatformHelper.h"
#include "App/SNSConnector.h"
#include "Java/JniBridge.h"
#include "Scene/Director.h"

using namespace nubbo;

namespace {

// An answer that comes after the game has ended must not bring the game manager back.

void onLoginResult(SNSType network, JNIEnv* env, jboolean success, jstring token) {
    // A late result is dropped whole: the token is not converted and no network object hears of
    // it.
    if (!Director::get().isRunning()) return;
    // jboolean is a byte, so it is compared with JNI_FALSE: any other value counts as success.
    GameManager::get()->getSNS(network)->onLoginResult(success != JNI_FALSE, fromJavaString(env, token));
}

// Serves both networks, as onLoginResult does, but has nothing beyond the flag to pass on. When
// the director is not running, the result is dropped silently.
void onRequestResult(SNSType network, jboolean success) {
    if (Director::get().isRunning()) GameManager::get()->getSNS(network)->onRequestResult(success != JNI_FALSE);
}

}  // namespace

extern "C" {

// JNI finds the function by a name built from the Java package, class and method, so renaming one
// side alone makes the Java call fail. This one does not ask the director first, as it needs no
// game manager.
JNIEXPORT jstring Java_com_tallowbright_nubbo_NativeAgent_getStoreType(JNIEnv* env, jclass) {
    return toJavaString(env, PlatformHelper::getStoreType());
}

JNIEXPORT void Java_com_tallowbright_nubbo_NativeAgent_onNoOffers(JNIEnv*, jclass) {
    if (Director::get().isRunning()) GameManager::get()->showAlert(systemMessage("MessageNoOffers"));
}

// The network is fixed by the choice of function, so Java sends no more than the outcome and the
// token.
JNIEXPORT void Java_com_tallowbright_nubbo_SNSConnector_onFacebookLoginResult(JNIEnv* env, jclass, jboolean success,
                                                                              jstring token) {
    onLoginResult(SNS_FACEBOOK, env, success, token);
}

JNIEXPORT void Java_com_tallowbright_nubbo_SNSConnector_onTwitterLoginResult(JNIEnv* env, jclass, jboolean success,
                                                                             jstring token) {
    onLoginResult(SNS_TWITTER, env, success, token);
}

// The response belongs to the signature but is not read; the flag alone goes on.
JNIEXPORT void Java_com_tallowbright_nubbo_SNSConnector_onFacebookRequestResult(JNIEnv*, jclass, jboolean success,
                                                                                jstring /*response*/) {
    onRequestResult(SNS_FACEBOOK, success);
}

JNIEXPORT void Java_com_tallowbright_nubbo_SNSConnector_onTwitterRequestResult(JNIEnv*, jclass, jboolean success,
                                                                               jstring /*response*/) {
    onRequestResult(SNS_TWITTER, success);
}

}  // extern "C"
