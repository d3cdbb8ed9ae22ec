// PlatformUtil's policy: when to ask the host for settings, banners, interstitials, the rating
// prompt and videos, and what a video's outcome grants.
#include <algorithm>
#include <utility>

#include "Classes/util/Language.h"
#include "engine/core/Log.h"
#include "engine/input/NotificationCenter.h"
#include "helper/GameController.h"
#include "helper/GameDataHelper.h"
#include "helper/LogicUtil.h"
#include "helper/PlatformUtil.h"
#include "helper/VKGLDataUtil.h"
#include "helper/share/GrayDialog.h"

namespace {

constexpr int kChecksPerDay = 100;

using Type = GameDataHelperType;

GameDataHelper& data() {
    return *GameDataHelper::getInstance();
}
GameController& settings() {
    return *GameController::getInstance();
}
bool chinese() {
    return deviceLanguage() == Language::Chinese;
}

/// A turn of 0 or below never comes.
bool onTurn(int count, int turn) {
    // The test for a positive turn comes first and also keeps the remainder from dividing by zero.
    // With a turn of 3, counts 3, 6 and 9 answer true.
    return turn > 0 && count % turn == 0;
}

// One of the three networks the host knows; 0 at once when the weights give them nothing.
int drawNetwork(const std::vector<int>& weights) {
    // The list may be shorter or longer than three, so the end of the known part is capped to stay
    // inside it.
    auto known = weights.begin() + std::ptrdiff_t(std::min<size_t>(weights.size(), kNetworkCount));
    // Without this exit the loop below would never end for weights such as 0, 0, 0, 5, where each
    // draw gives index 3 and is refused.
    if (std::none_of(weights.begin(), known, [](int weight) { return weight > 0; })) {
        return 0;
    }
    int index = 0;
    // Drawing again, instead of mapping a high index to a known one, keeps the proportions among
    // the first three. Weights 1, 1, 0, 2 refuse about half of the draws and leave networks 0 and
    // 1 equally likely.
    do {
        index = LogicUtil::getInstance()->getIndexFromWeights(weights);
    } while (index >= kNetworkCount);
    return index;
}

struct VideoTexts {
    VKVideoType purpose;
    const char* asked;
    const char* watched;
    const char* notification;
};

// The rows must stay in the numeric order of VKVideoType, because textsOf uses the enum value as
// the row index.
constexpr VideoTexts kVideoTexts[] = {
    {VKVideoType::Continue, "观看视频_继续", "观看视频成功_继续", "EVENT_VIDEO_COMPLETED_FORCONTINUE"},
    {VKVideoType::Coins, "观看视频_金币", "观看视频成功_金币", "EVENT_VIDEO_COMPLETED_FORCOINS"},
    {VKVideoType::Character, "观看视频_角色", "观看视频成功_角色", "EVENT_VIDEO_COMPLETED_FORCHARACTER"},
    {VKVideoType::UnlockGame, "观看视频_解锁游戏", "观看视频成功_解锁游戏",
     "EVENT_VIDEO_COMPLETED_FORUNLOCKGAME"},
};

const VideoTexts& textsOf(VKVideoType purpose) {
    return kVideoTexts[static_cast<int>(purpose)];
}

}  // namespace

// Passes once per run unless setAreadyCheckedInfo clears the flag. Only devices set to Chinese are
// held to the daily limit; others ask the host without touching the stored counters.
void PlatformUtil::readyCheckGameInfo() {
    if (checkedInfo_) {
        return;
    }
    checkedInfo_ = true;
    if (!chinese()) {
        checkGameInfo();
        return;
    }
    std::string today = LogicUtil::getInstance()->getCurrentDay();
    if (today != data().getStringValue(Type::LastCheckDay)) {
        data().setStringValue(Type::LastCheckDay, today);
        // A new day starts at 1, not 0, because the check made right below counts too. The count
        // then climbs to 100 and further checks wait for another date.
        data().setValue(Type::ChecksThatDay, 1);
        checkGameInfo();
    } else if (data().getValue(Type::ChecksThatDay) < kChecksPerDay) {
        data().addValue(Type::ChecksThatDay, 1);
        checkGameInfo();
    }
}

void PlatformUtil::readyShowBanner() {
    if (!settings().getShowBannerForGame()) {
        return;
    }
    showingBanner_ = true;
    if (!chinese()) {
        // Outside Chinese the banner uses network 0. Otherwise the network is drawn at the first
        // banner and kept for the run, with -1 meaning not drawn yet.
        bannerIndex_ = 0;
    } else if (bannerIndex_ < 0) {
        bannerIndex_ = drawNetwork(settings().bannerWeights());
    }
    showBanner(static_cast<VKADType>(bannerIndex_));
}

void PlatformUtil::readyRemoveBanner() {
    showingBanner_ = false;
    removeBanner();
}

void PlatformUtil::readyShowInterstitial() {
    int index = drawNetwork(settings().interstitialWeights());
    event("请求插屏广告");
    showInterstitial(static_cast<VKADType>(index));
}

// Both counters are stored, so turns carry on across runs, while rateAsked_ limits the prompt to
// one per run. The method only ever sets adShown to true; the caller must start it as false.
void PlatformUtil::checkRateAndAd(bool canRate, bool& adShown) {
    if (canRate && !rateAsked_) {
        if (onTurn(data().addValue(Type::RateGameOvers, 1), settings().getCommentTurn())) {
            askForEvaluate();
            rateAsked_ = true;
            // Leaving here keeps this game over out of the interstitial count, so a prompt and an
            // interstitial never come together. After the prompt, later game overs of the run go
            // straight to the interstitial count.
            return;
        }
    }
    if (onTurn(data().addValue(Type::AdGameOvers, 1), settings().getAdShowTurn())) {
        adShown = true;
        event("请求展示插屏广告");
        readyShowInterstitial();
    }
}

void PlatformUtil::minusAdCount() {
    data().minusValue(Type::AdGameOvers, 1);
}

void PlatformUtil::readyShowVideoAD(VKVideoType purpose) {
    // The purpose is noted before the host is asked, so that an answer finds the request already
    // marked.
    VKGLDataUtil::getInstance()->setVideoType(purpose);
    int index = drawNetwork(settings().videoWeights());
    bool accepted = showVideoAD(static_cast<VKADTypeForVideo>(index));
    event(textsOf(purpose).asked);
    if (accepted) {
        // Must come before readyRemoveBanner, which clears showingBanner_; the other way round the
        // banner would never return after the video.
        restoreBanner_ = showingBanner_;
        readyRemoveBanner();
    }
}

// The freeze is lifted before the request is tested, so input and music come back even for a
// report that grants nothing. Taking the request makes a repeated report fail the test.
void PlatformUtil::videoADFinished() {
    GrayDialog::hide();
    if (!VKGLDataUtil::getInstance()->takeVideoRequest()) {
        engine::logWarning("the host reports a finished video that was not asked for");
        return;
    }
    const VideoTexts& texts = textsOf(VKGLDataUtil::getInstance()->getVideoType());
    event(texts.watched);
    // The reward itself is left to whoever observes this notification; nothing is credited here.
    engine::NotificationCenter::instance().post(texts.notification);
    restoreBanner();
}

void PlatformUtil::videoADSkipped() {
    GrayDialog::hide();
    // The answer is not needed. The call clears the mark, so that a finished report arriving after
    // the skip grants nothing.
    VKGLDataUtil::getInstance()->takeVideoRequest();
    event("观看视频跳过");
    restoreBanner();
}

void PlatformUtil::videoADFailed() {
    GrayDialog::hide();
    VKGLDataUtil::getInstance()->takeVideoRequest();
    // Unlike the finished and skipped outcomes, a failure forgets the banner, which stays off
    // until readyShowBanner is called again.
    restoreBanner_ = false;
    engine::NotificationCenter::instance().post("EVENT_VIDEO_FAILED_GLOBAL");
}

void PlatformUtil::restoreBanner() {
    // Clearing the flag while reading it lets one video bring the banner back at most once.
    // readyShowBanner still consults the settings and reuses the network already drawn.
    if (std::exchange(restoreBanner_, false)) {
        readyShowBanner();
    }
}
