/*
 * Carries each request of the game to the host class through the ContactWithAndroid bridge.
 * Requests that fit in one number go through message as a code for the host's "handlerMsg"; those
 * with text, scores or an answer call a host method by name. When to ask is decided by the policy
 * methods of the same class, and a video's outcome comes back later through its videoAD methods.
 */
#include "helper/PlatformUtil.h"

#include "helper/ContactWithAndroid.h"
#include "helper/GameDataHelper.h"

namespace {

// Codes with an offset share one number space with the rest: networks 0 to 2 make 100 to 102 for
// banners and 200 to 202 for interstitials. A board must lie within 0 to 89, since 10 + 90 would
// already be the code of a banner.
enum Message : int {
    kRatingPrompt = 2,
    kQuit = 3,
    kBannerOff = 4,
    kAlbum = 5,
    kRewardVideo = 8,
    kCommunity = 9,
    kLeaderboard = 10,    // + board
    kBannerOn = 100,      // + network
    kInterstitial = 200,  // + network
};

ContactWithAndroid& android() {
    return *ContactWithAndroid::getInstance();
}

void message(int code) {
    android().jniCommonVoidCallI("handlerMsg", kHostClass, code);
}

// The bridge call takes an int, so only the low 32 bits of a score travel: 4294967301 arrives as
// 5.
int low32(long long score) {
    return static_cast<int>(static_cast<uint32_t>(score));
}

}  // namespace

PlatformUtil* PlatformUtil::getInstance() {
    static auto* instance = new PlatformUtil();  // lives for the whole run
    return instance;
}

// getInstance creates one object per run, so this counts each run once. The count is raised before
// any method can run, which is why showadLayer reads 1 during the first launch.
PlatformUtil::PlatformUtil() {
    GameDataHelper::getInstance()->addValue(GameDataHelperType::Launches, 1);
}

void PlatformUtil::checkGameInfo() {
    android().jniCommonVoidCall("checkGameInfo", kHostClass);
}
void PlatformUtil::showBanner(VKADType type) {
    message(kBannerOn + static_cast<int>(type));
}
void PlatformUtil::removeBanner() {
    message(kBannerOff);
}
void PlatformUtil::showInterstitial(VKADType type) {
    message(kInterstitial + static_cast<int>(type));
}

// True means that the message was sent, not that a video is playing; readyShowVideoAD takes it as
// the sign to remove the banner.
bool PlatformUtil::showVideoAD(VKADTypeForVideo) {
    message(kRewardVideo);
    return true;
}

bool PlatformUtil::hasVideo() {
    return android().jniCommonBoolCall("hasVideo", kHostClass);
}
void PlatformUtil::evaluate() {
    android().jniCommonVoidCall("evaluate", kHostClass);
}
void PlatformUtil::askForEvaluate() {
    message(kRatingPrompt);
}
void PlatformUtil::quitGame() {
    message(kQuit);
}
void PlatformUtil::gotoAlbum() {
    message(kAlbum);
}
void PlatformUtil::showKTPlay() {
    message(kCommunity);
}
void PlatformUtil::showLeaderBoard(int board) {
    message(kLeaderboard + board);
}

void PlatformUtil::reportScore(long long score) {
    android().jniCommonVoidCallI("reportScore", kHostClass, low32(score));
}

// The host method takes the score first and the board second, the reverse of the parameters here.
void PlatformUtil::reportScore(int board, long long score) {
    android().jniCommonVoidCallII("reportScore", kHostClass, low32(score), board);
}

void PlatformUtil::reportScore(int board, const std::string& text) {
    android().jniCommonVoidCallStrI("reportScore", kHostClass, text, board);
}

// Only the id decides which page opens.
void PlatformUtil::openApp(const std::string&, const std::string& id) {
    showapp(id);
}
void PlatformUtil::showapp(const std::string& id) {
    android().jniCommonVoidCallStr("showappInStore", kHostClass, id);
}

void PlatformUtil::showGameInStore(const std::string& id) {
    android().jniCommonVoidCallStr("showGameInGoogleplay", kHostClass, id);
}

void PlatformUtil::share(const std::string& text, const std::string& imagePath) {
    android().jniCommonVoidCallStrStr("share", kHostClass, text, imagePath);
}

void PlatformUtil::saveImageToAlbum(const std::string& path) {
    android().jniCommonVoidCallStr("saveImageToGallery", kHostClass, path);
}

void PlatformUtil::event(int number) {
    android().jniCommonVoidCallI("event", kHostClass, number);
}
void PlatformUtil::event(const std::string&) {}
void PlatformUtil::setMultTouchEnabled(bool on) {
    android().jniCommonVoidCallI("setMultTouchEnabled", kHostClass, on ? 1 : 0);
}
