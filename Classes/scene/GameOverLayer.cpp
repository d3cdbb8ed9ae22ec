/*
 * Builds the end-of-round screen and settles the round while doing so: showing the score also
 * stores a new best, pays the star coins and reports the result. The order in init() matters,
 * because the coin counter must exist before initScore(), whose last step, showScore(), pays
 * through it. showScore() calls recordScore(), which uses the score label and the best line, so
 * those nodes are made first. The buttons follow, then a promotional board on some turns, and a
 * short timer leads to showad().
 */
#include "Classes/scene/GameOverLayer.h"

#include <algorithm>

#include "Classes/GameInfoManager.h"
#include "Classes/GlobalData.h"
#include "Classes/MusicManager.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/RemarkStar.h"
#include "Classes/scene/SceneBase/GLCoinEvents.h"
#include "Classes/scene/SceneBase/GLCoinUI.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/scene/ScreenText.h"
#include "Classes/util/UserData.h"
#include "Classes/view/ButtonGenerator.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"
#include "helper/GameController.h"
#include "helper/PlatformUtil.h"
#include "helper/share/InappBoard.h"
#include "helper/share/PlatformGlobalData.h"

namespace {

constexpr float kTitleSize = 120;
constexpr float kTitleDrop = 300;
constexpr float kScoreHeight = 300;
constexpr float kScoreRise = 70;  // the score's centre above the window's
constexpr float kBestDrop = 130;  // the best line's centre below the window's
constexpr float kBestHeight = 70;
constexpr float kBestHalfGap = 15;
constexpr float kBestGap = 20;  // between "best" and its digits once centred
constexpr float kBestPictureScale = 280.0f / 120 * 1.1f;
constexpr float kStarsAbove = 280;
constexpr float kStarScale = 0.7f;
constexpr float kCoinCountTime = 1;
constexpr float kPulse = 1.2f;
constexpr float kPulseTime = 0.25f;
constexpr float kRecordScale = 5;
constexpr float kRecordTime = 0.2f;
constexpr float kButtonDrop = 515;
constexpr float kButtonGap = 300;
constexpr float kBackScale = 0.75f;
constexpr float kAgainScale = 0.75f;
constexpr float kCornerInset = 30;
constexpr float kInappDrop = 350;
constexpr int kInappZ = 100000;
constexpr float kAdDelay = 0.1f;

engine::Size window() {
    return engine::director().visibleSize();
}

GameType currentGame() {
    return GlobalData::getInstance()->getGameType();
}

}  // namespace

GameOverLayer::GameOverLayer() {
    // The counter follows the coins by itself; the screen only needs to hear of them.
    engine::NotificationCenter::instance().add(this, kCoinChangedEvent, [](engine::Object*) {});
}

GameOverLayer::~GameOverLayer() {
    // The observer registered in the constructor is keyed by this object, so it has to be removed
    // before the object goes.
    engine::NotificationCenter::instance().removeAll(this);
}

bool GameOverLayer::init() {
    addVarBgAndViews();
    addCoinUI();
    initTitle();
    initScore();
    initMenu();
    initVideoButtonAndInapp();
    scheduleOnce(&GameOverLayer::showad, kAdDelay);
    return true;
}

void GameOverLayer::initTitle() {
    engine::Label* title =
        createScreenText(GameInfoManager::getInstance()->getCurGameInfo().title, kTitleSize);
    title->setPosition({window().width / 2, window().height - kTitleDrop});
    addChild(title);
}

void GameOverLayer::initScore() {
    scoreLabel_ = VKLabel::create(VKLabelType::Black, kScoreHeight);
    scoreLabel_->setPosition({window().width / 2, window().height / 2 + kScoreRise});
    addChild(scoreLabel_);
    bestPicture_ = engine::Sprite::create("text_best.png");
    bestPicture_->setAnchor({0, 0.5f});
    // The x positions set here for the picture and its digits are provisional; centreBest()
    // replaces them once the number is known.
    bestPicture_->setPosition({window().width / 2 - kBestHalfGap, window().height / 2 - kBestDrop});
    addChild(bestPicture_);
    bestLabel_ = VKLabel::create(VKLabelType::Black, kBestHeight);
    bestLabel_->setAnchor({0, 0.5f});
    bestLabel_->setPosition({window().width / 2 + kBestHalfGap, window().height / 2 - kBestDrop});
    addChild(bestLabel_);
    // The picture's scale follows the scale of the digits beside it, so the label has to be
    // created first.
    bestPicture_->setScale(bestLabel_->scaleX() * kBestPictureScale);
    showScore();
}

void GameOverLayer::showScore() {
    int score = GlobalData::getInstance()->getGameScore(currentGame());
    // Declared outside the block because the stars are placed after the batch has closed.
    RemarkStar* stars = nullptr;
    int best = 0;
    {
        // The round's record, grade and coins are kept together or not at all.
        UserDataBatch batch;
        best = recordScore(score);
        stars = RemarkStar::create(currentGame(), score);
        // A rank of 0 pays nothing. A rank of 3 adds 3 * 10 = 30 coins, counted up over one
        // second.
        if (stars->getCurRank() > 0) {
            coinUI_->addCoinsWithAction(kCoinsPerStar * stars->getCurRank(), kCoinCountTime);
        }
    }
    // Reported in every case, and outside the batch: the host's side keeps counts of its own.
    PlatformUtil::getInstance()->reportScore(GameInfoManager::getInstance()->getCurGameInfo().reportNumber,
                                             score);
    stars->setPosition({scoreLabel_->positionX(), scoreLabel_->positionY() + kStarsAbove});
    stars->setScale(kStarScale);
    addChild(stars);
    scoreLabel_->setNumber(score);
    size_t length = scoreLabel_->getString().size();
    if (length > 2) {
        // Longer scores shrink to stay near the width of two digits: three characters get 2/3 of
        // the original scale, four get 1/2. The cap at 4 stops the shrinking there, so five
        // characters also get 1/2. One or two characters keep full size.
        scoreLabel_->setScale(2 * scoreLabel_->getOriginScale() / float(std::min<size_t>(length, 4)));
    }
    bestLabel_->setNumber(best);
    // Read after the shrinking above, so that the pulse grows from the final size to 1.2 times it
    // and returns to the same size.
    float scale = scoreLabel_->scaleX();
    scoreLabel_->run(
        engine::sequence(engine::scaleTo(kPulseTime, scale * kPulse), engine::scaleTo(kPulseTime, scale)));
    // Has to follow setNumber(), since the digits' length decides where the line starts. It runs
    // even when a new record has hidden the line.
    centreBest();
}

void GameOverLayer::centreBest() {
    float b = bestPicture_->contentSize().width * bestPicture_->scaleX();
    float l = bestLabel_->getLength();
    // Both nodes are anchored at their left edge, so each x is where the node begins; the digits
    // start 20 past the scaled picture's right edge.
    bestPicture_->setPositionX(window().width / 2 - (b + l) / 2);
    bestLabel_->setPositionX(bestPicture_->positionX() + b + kBestGap);
}

int GameOverLayer::recordScore(int score) {
    UserData* data = UserData::getInstance();
    int best = data->getGameObjectValue(currentGame(), GameObjectType::BestScore);
    // Equalling the best is not a record: with 50 stored, a score of 50 changes nothing and
    // returns 50, while 60 is stored and returned. The nodes made in initScore() must exist by
    // now.
    if (score > best) {
        MusicManager::getInstance()->playEffect(EffectType::NewRecord);
        data->setGameObectValue(currentGame(), GameObjectType::BestScore, score);
        // The record picture takes the place of the best line, at the same height and centred
        // under the score.
        bestLabel_->setVisible(false);
        bestPicture_->setVisible(false);
        auto* record = engine::Sprite::create("text_newrecord.png");
        record->setPosition({scoreLabel_->positionX(), bestPicture_->positionY()});
        record->setScale(kRecordScale);
        // Starts at five times its size and drops to normal in 0.2 seconds; the easing overshoots
        // a little below normal size before settling.
        record->run(engine::easeBackOut(engine::scaleTo(kRecordTime, 1)));
        addChild(record);
        best = score;
    }
    return best;
}

void GameOverLayer::initMenu() {
    auto* back = VKScaleButton::create(
        "btn_back.png", [](engine::MenuItem*) { SceneManager::getInstance()->gotoScene(SceneType::Home); });
    back->initScale(kBackScale);
    engine::Size size = back->contentSize();
    // The button is placed by its centre, so half its scaled size is added to the inset. A picture
    // 100 wide gives x = 37.5 + 30 = 67.5, which leaves 30 free at the edge.
    back->setPosition({size.width * 0.5f * kBackScale + kCornerInset,
                       window().height - kCornerInset - size.height * 0.5f * kBackScale});
    ButtonGenerator* buttons = ButtonGenerator::getInstance();
    VKScaleButton* theme = buttons->getThemeButton();
    VKScaleButton* again = buttons->getAgainButton();
    VKScaleButton* rate = buttons->getCommentButton();
    float y = window().height / 2 - kButtonDrop;
    theme->initScale(1);
    theme->setPosition({window().width / 2 - kButtonGap, y});
    again->initScale(kAgainScale);
    again->setPosition({window().width / 2, y});
    rate->initScale(1);
    rate->setPosition({window().width / 2 + kButtonGap, y});
    auto* menu = engine::Menu::create(back, theme, again, rate);
    // With the menu at the origin, the buttons' positions count as window coordinates.
    menu->setPosition({0, 0});
    addChild(menu);
}

void GameOverLayer::initVideoButtonAndInapp() {
    // Screens shown while this is unavailable are not counted towards the turn below.
    if (!PlatformGlobalData::getInstance()->available) {
        return;
    }
    ++inappCount_;
    int turn = GameController::getInstance()->getAdShowTurn();
    // The counter is static, so it runs on from one game-over screen to the next: a turn of 3
    // shows the board on the third, sixth and ninth counted screen. A turn of 0 or less shows
    // none, and testing it first avoids a division by zero.
    if (turn > 0 && inappCount_ % turn == 0) {
        InappBoard* board = InappBoard::create();
        board->setPosition({window().width / 2, window().height / 2 - kInappDrop});
        addChild(board, kInappZ);
        board->runScaleAction();
    }
}

void GameOverLayer::showad(float) {
    // Starts as false, so the banner is left alone unless the call below sets it.
    bool shown = false;
    PlatformUtil::getInstance()->checkRateAndAd(true, shown);
    if (shown) {
        PlatformUtil::getInstance()->readyRemoveBanner();
    }
}
