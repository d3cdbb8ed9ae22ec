// Holds the remote settings of the advertisement and rating policy (from the store and from the
// host), and detects a rating or a share by the player's return from the host app.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "helper/VKTypes.h"

class GameController : public engine::Object {
public:
    static GameController* getInstance();
    ~GameController() override;

    virtual int getAdShowTurn() const { return adShowTurn_; }
    virtual bool getShowBannerForGame() const { return showBannerForGame_; }
    int getCommentTurn() const { return commentTurn_; }
    const std::vector<int>& bannerWeights() const { return bannerWeights_; }
    const std::vector<int>& interstitialWeights() const { return interstitialWeights_; }
    const std::vector<int>& videoWeights() const { return videoWeights_; }

    /// Reads the settings from the store.
    void refreshGameInfos();
    /// New settings from the host; a weight text with anything but digits and commas is ignored.
    void resetGameInfos(int adTurn, int commentTurn, const std::string& bannerPercent,
                        const std::string& cpPercent, int bannerOpenTimes, const std::string& videoPercent);
    static bool isValidPercentStr(const std::string& text);

    void readyForComment();
    void readyForShare(VKShareType type);
    void gotoBackground();
    void backToForground();
    void commentSuccess();
    void shareSuccess();
    void clearCountDatas();

private:
    GameController();

    int commentTurn_ = 0;
    int adShowTurn_ = 0;
    bool showBannerForGame_ = false;
    std::vector<int> bannerWeights_, interstitialWeights_, videoWeights_;
    int commentCount_ = 0;
    int shareCount_ = 0;
    int backgroundTime_ = 0;  // ms
};
