// The native side of the host class: what the Java app calls, on the game's drawing thread.
// Each exported function unpacks its Java arguments for the callback of the same name.
#include <jni.h>

#include "engine/core/Log.h"
#include "helper/GameController.h"
#include "helper/PlatformUtil.h"
#include "helper/share/ToastUtil.h"
#include "platform/jni/JniStrings.h"

namespace hostcalls {

// The url is logged before the request is passed on, so the log shows it whatever PlatformUtil
// does with it.
void showadLayer(const std::string& url, const std::string& imageName, const std::string& app,
                 bool tapOpens) {
    engine::logDebug(":urlstr:{}", url);
    PlatformUtil::getInstance()->showadLayer(url, imageName, app, tapOpens);
}

// The two percentages stay text and are neither parsed nor checked here; the controller receives
// them as the host sent them.
void resetGameInfo(int adTurn, int commentTurn, const std::string& bannerPercent,
                   const std::string& cpPercent, int bannerOpenTimes) {
    // The host sends no video weights; those it would send are fixed.
    GameController::getInstance()->resetGameInfos(adTurn, commentTurn, bannerPercent, cpPercent,
                                                  bannerOpenTimes, "0,100");
}

void shareSuccess() {
    GameController::getInstance()->shareSuccess();
}
// Carries no argument, so a failure and a cancel look the same from here on.
void shareFailOrCancell() {
    GameController::getInstance()->clearCountDatas();
}
// The three video outcomes keep no state on this side: a repeated or unexpected report goes
// straight on to PlatformUtil.
void videoADFinished() {
    PlatformUtil::getInstance()->videoADFinished();
}
void videoADSkipped() {
    PlatformUtil::getInstance()->videoADSkipped();
}
void videoADFailed() {
    PlatformUtil::getInstance()->videoADFailed();
}
// The message is a picture with the words in it, named by its file, not a string.
void showTryAgainText() {
    ToastUtil::getInstance()->showTextWithFileName("text_tryagainlater.png", true);
}
// Does nothing, but its export below must stay: a Java native method without a matching symbol
// throws UnsatisfiedLinkError when called.
void getPhotoFinish() {}
// The text is an argument and not the format, so braces in it are printed as they are.
void logMessage(const std::string& text) {
    engine::logDebug("host: {}", text);
}

}  // namespace hostcalls

using platform::fromJava;

extern "C" {

// Java finds these functions by name alone: package, class and method joined by underscores.
// Renaming either side still builds and fails only at the call, so odd spellings must stay in step
// with the Java class.
JNIEXPORT void JNICALL Java_com_varnok_utils_AndroidHelper_showadLayer(JNIEnv* env, jclass, jstring url,
                                                                       jstring imageName, jstring app,
                                                                       jboolean tapOpens) {
    // fromJava copies the text, so no Java reference outlives the call; a null string arrives as
    // an empty one.
    hostcalls::showadLayer(fromJava(env, url), fromJava(env, imageName), fromJava(env, app),
                           tapOpens == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_varnok_utils_AndroidHelper_resetGameInfo(JNIEnv* env, jclass, jint adTurn,
                                                                         jint commentTurn,
                                                                         jstring bannerPercent,
                                                                         jstring cpPercent,
                                                                         jint bannerOpenTimes) {
    hostcalls::resetGameInfo(adTurn, commentTurn, fromJava(env, bannerPercent), fromJava(env, cpPercent),
                             bannerOpenTimes);
}

// With nothing to convert, the environment is left unnamed, as in the other exports without
// arguments.
JNIEXPORT void JNICALL Java_com_varnok_utils_AndroidHelper_shareSuccess(JNIEnv*, jclass) {
    hostcalls::shareSuccess();
}

JNIEXPORT void JNICALL Java_com_varnok_utils_AndroidHelper_shareFailOrCancell(JNIEnv*, jclass) {
    hostcalls::shareFailOrCancell();
}

JNIEXPORT void JNICALL Java_com_varnok_utils_AndroidHelper_videoADFinished(JNIEnv*, jclass) {
    hostcalls::videoADFinished();
}

JNIEXPORT void JNICALL Java_com_varnok_utils_AndroidHelper_videoADSkipped(JNIEnv*, jclass) {
    hostcalls::videoADSkipped();
}

JNIEXPORT void JNICALL Java_com_varnok_utils_AndroidHelper_videoADFailed(JNIEnv*, jclass) {
    hostcalls::videoADFailed();
}

JNIEXPORT void JNICALL Java_com_varnok_utils_AndroidHelper_showTryAgainText(JNIEnv*, jclass) {
    hostcalls::showTryAgainText();
}

JNIEXPORT void JNICALL Java_com_varnok_utils_AndroidHelper_getPhotoFinish(JNIEnv*, jclass) {
    hostcalls::getPhotoFinish();
}

// A null text logs just the prefix.
JNIEXPORT void JNICALL Java_com_varnok_utils_AndroidHelper_logMessage(JNIEnv* env, jclass, jstring text) {
    hostcalls::logMessage(fromJava(env, text));
}

}  // extern "C"
