/*
 * Keeps settings in members that are filled from GameDataHelper; resetGameInfos writes to that
 * store first and then reads everything back. Ratings and shares are detected by counters:
 * readyForComment or readyForShare raises one from 0 to 1, going to the background raises it
 * again, and on return a count above 1 means that the player left after asking. The first
 * getInstance call registers for the two background events, so it has to come before them.
 */
#include "helper/GameController.h"

#include <cstdint>

#include "Classes/util/Language.h"
#include "engine/core/Log.h"
#include "engine/input/NotificationCenter.h"
#include "helper/GameDataHelper.h"
#include "helper/LogicUtil.h"
#include "helper/PlatformUtil.h"
#include "helper/VKGLDataUtil.h"

namespace {

constexpr int kRatingAwayMs = 4999;  // a rating counts when the player stayed away longer

using Type = GameDataHelperType;

GameDataHelper& data() {
    return *GameDataHelper::getInstance();
}

void fill(std::vector<int>& weights, Type type) {
    // Weights of an earlier refresh must not remain. A text such as "100,0" is cut into 100 and 0.
    weights.clear();
    LogicUtil::getInstance()->cutStringToIntVector(data().getStringValue(type), weights, ",");
}

void storeWeights(Type type, const std::string& text) {
    // A refused text leaves the stored weights as they were.
    if (GameController::isValidPercentStr(text)) {
        data().setStringValue(type, text);
    }
}

}  // namespace

GameController* GameController::getInstance() {
    static auto* instance = new GameController();  // lives for the whole run
    return instance;
}

GameController::GameController() {
    PlatformUtil::getInstance();  // counts this launch, which the banner setting reads
    refreshGameInfos();
    clearCountDatas();
    auto& center = engine::NotificationCenter::instance();
    center.add(this, "EVENT_ENTERBACKGROUND", [this](engine::Object*) { gotoBackground(); });
    center.add(this, "EVENT_ENTERFOREGROUND", [this](engine::Object*) { backToForground(); });
}

GameController::~GameController() {
    engine::NotificationCenter::instance().removeAll(this);
}

void GameController::refreshGameInfos() {
    adShowTurn_ = data().getValue(Type::AdTurn);
    commentTurn_ = data().getValue(Type::CommentTurn);
    // With 3 stored as BannerOpenTimes, the banner is allowed from 4 launches on. The answer is
    // fixed here and changes only with the next refresh.
    showBannerForGame_ = data().getValue(Type::BannerOpenTimes) < data().getValue(Type::Launches);
    fill(bannerWeights_, Type::BannerWeights);
    fill(interstitialWeights_, Type::InterstitialWeights);
    fill(videoWeights_, Type::VideoWeights);
}

void GameController::resetGameInfos(int adTurn, int commentTurn, const std::string& bannerPercent,
                                    const std::string& cpPercent, int bannerOpenTimes,
                                    const std::string& videoPercent) {
    data().setValue(Type::AdTurn, adTurn);
    data().setValue(Type::CommentTurn, commentTurn);
    data().setValue(Type::BannerOpenTimes, bannerOpenTimes);
    storeWeights(Type::BannerWeights, bannerPercent);
    storeWeights(Type::InterstitialWeights, cpPercent);
    storeWeights(Type::VideoWeights, videoPercent);
    // Read back from the store instead of copied from the arguments, so a refused weight text
    // leaves its old weights in force. The log below shows the texts as received, refused ones
    // included.
    refreshGameInfos();
    engine::logDebug(
        "remote settings: adTurn {} commentTurn {} banner '{}' interstitial '{}' bannerOpenTimes {} video "
        "'{}'",
        adTurn, commentTurn, bannerPercent, cpPercent, bannerOpenTimes, videoPercent);
}

bool GameController::isValidPercentStr(const std::string& text) {
    // Looks at the characters only: "70,30" passes, "70, 30" fails for its space, and an empty
    // text passes.
    return text.find_first_not_of("0123456789,") == std::string::npos;
}

void GameController::readyForComment() {
    ++commentCount_;
}

void GameController::readyForShare(VKShareType type) {
    VKGLDataUtil::getInstance()->setShareType(type);
    // In Chinese the purpose is recorded but the counter stays as it is, so this call does not
    // make a return count as a share.
    if (deviceLanguage() != Language::Chinese) {
        ++shareCount_;
    }
}

void GameController::gotoBackground() {
    backgroundTime_ = LogicUtil::getInstance()->getMicroSecond();
    // Only a counter that is already raised goes up, so leaving the app for another reason counts
    // for nothing.
    commentCount_ += commentCount_ > 0 ? 1 : 0;
    shareCount_ += shareCount_ > 0 ? 1 : 0;
}

void GameController::backToForground() {
    // Both readings wrap at 32 bits; their difference is taken in the same width.
    auto away = int32_t(uint32_t(LogicUtil::getInstance()->getMicroSecond()) - uint32_t(backgroundTime_));
    // A stay of 5000 ms counts and one of 4999 does not. A share needs no minimum stay.
    if (commentCount_ > 1 && away > kRatingAwayMs) {
        commentSuccess();
    }
    if (shareCount_ > 1) {
        shareSuccess();
    }
    // Cleared whatever the outcome: after too short a stay, readyForComment has to be called
    // again.
    clearCountDatas();
}

void GameController::commentSuccess() {
    PlatformUtil::getInstance()->event("评论成功...");
    engine::NotificationCenter::instance().post("EVENT_COMMENT_SUCCESS");
}

void GameController::shareSuccess() {
    VKGLDataUtil& purpose = *VKGLDataUtil::getInstance();
    if (purpose.getShareType() == VKShareType::Role) {
        PlatformUtil::getInstance()->event("分享成功...解锁角色");
        engine::NotificationCenter::instance().post("EVENT_SHARED_FORROLE_SUCCESS");
    } else if (purpose.getShareType() == VKShareType::Game) {
        PlatformUtil::getInstance()->event("分享成功...解锁游戏");
        engine::NotificationCenter::instance().post("EVENT_SHARED_FORGAME_SUCCESS");
    }
    // Reset after the post, so observers can still read the purpose while they are told. With None
    // set, a further call posts nothing.
    purpose.setShareType(VKShareType::None);
}

void GameController::clearCountDatas() {
    commentCount_ = 0;
    shareCount_ = 0;
}
