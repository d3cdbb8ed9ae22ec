// Everything the game asks of the host app: advertisements, rewarded videos, the rating page,
// score reports, store pages, sharing, analytics events, multi-touch; and the policy of when to
// show banners, interstitials and the rating prompt (counters kept by GameDataHelper).
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "helper/VKTypes.h"

/// The host class whose static methods the requests call.
constexpr const char* kHostClass = "com/varnok/utils/AndroidHelper";

class PlatformUtil : public engine::Object {
public:
    static PlatformUtil* getInstance();

    virtual bool getShowingBanner() const { return showingBanner_; }
    virtual void setShowingBanner(bool on) { showingBanner_ = on; }
    virtual bool getAreadyCheckedInfo() const { return checkedInfo_; }
    virtual void setAreadyCheckedInfo(bool on) { checkedInfo_ = on; }

    // Host requests.
    void checkGameInfo();
    void showBanner(VKADType type);
    void removeBanner();
    void showInterstitial(VKADType type);
    bool showVideoAD(VKADTypeForVideo type);
    bool hasVideo();
    void evaluate();
    void askForEvaluate();
    void quitGame();
    void gotoAlbum();
    void showKTPlay();
    void showLeaderBoard(int board);
    void reportScore(long long score);
    void reportScore(int board, long long score);
    void reportScore(int board, const std::string& text);
    void openApp(const std::string& name, const std::string& id);
    void showapp(const std::string& id);
    void showGameInStore(const std::string& id);
    void share(const std::string& text, const std::string& imagePath);
    /// Saves a screenshot under that plain picture name in the writable folder, flashes the
    /// screen white and then shares the shot with the text.
    void captrueRunningScene(const std::string& text, const std::string& fileName);
    /// Shares the picture with the text 0.1 s from now; "share_icon.png" is first drawn into the
    /// writable folder, any other name is passed on as the host's own path.
    void captureShareImageFromResource(const std::string& text, const std::string& image);
    void saveImageToAlbum(const std::string& path);
    void event(int number);
    void event(const std::string& name);
    void setMultTouchEnabled(bool on);
    void requestVideo() {}
    void showToast(const std::string&) {}
    bool isIOS() const { return false; }
    bool ivOzarie() const { return false; }
    bool isIpad() const { return false; }

    // Policy.
    void readyCheckGameInfo();
    void readyShowBanner();
    void readyRemoveBanner();
    void readyShowInterstitial();
    /// After a game over: the rating prompt, or one more game over towards an interstitial.
    void checkRateAndAd(bool canRate, bool& adShown);
    void minusAdCount();
    void readyShowVideoAD(VKVideoType purpose);
    void videoADFinished();
    void videoADSkipped();
    void videoADFailed();

    /// The host's cross-promotion request (not on the program's first launch).
    void showadLayer(const std::string& url, const std::string& imageName, const std::string& app,
                     bool tapOpens);

private:
    PlatformUtil();
    void restoreBanner();

    int bannerIndex_ = -1;
    bool showingBanner_ = false;
    bool checkedInfo_ = false;
    bool restoreBanner_ = false;
    bool rateAsked_ = false;
};
