/*
 * Builds the scene and turns a touch into one punch: the boxer takes his side, the crates are hit,
 * the time bar gets its reward and the score goes up. Pausing stops the bar and the speed
 * controller. Continuing replaces column, boxer and bar with new ones, so the time again waits for
 * a punch. The time bar reaches the layer through the static instance when it runs out.
 */
#include "Classes/scene/Boxing/BoxingGameLayer.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/Boxing/BOBoxGroup.h"
#include "Classes/scene/Boxing/BOBoxerSprite.h"
#include "Classes/scene/Boxing/BOTimeProgress.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"

BoxingGameLayer* BoxingGameLayer::instance = nullptr;

namespace {

constexpr int kGroundZ = 1;
constexpr int kBoxerZ = 2;  // lying on the ground after a crash, not in it

}  // namespace

BoxingGameLayer::~BoxingGameLayer() {
    // A layer destroyed after a newer one has registered must leave the newer one's pointer alone.
    if (instance == this) {
        instance = nullptr;
    }
}

bool BoxingGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    addScenery();
    initGameObjects();
    addScoreNode();
    // The touch that closes the card does not punch.
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void BoxingGameLayer::addScenery() {
    addChild(GLGround::createStaticGround(kGroundHeight, GroundType::Grass), kGroundZ);
    GLGameView* view = GLGameView::create();
    addChild(view);
    view->addCloud();
    view->runSlow();
}

void BoxingGameLayer::initGameObjects() {
    const engine::Size canvas = engine::director().visibleSize();
    boxGroup_ = BOBoxGroup::create();
    addChild(boxGroup_);
    boxer_ = BOBoxerSprite::create();
    addChild(boxer_, kBoxerZ);
    timeProgress_ = BOTimeProgress::create();
    timeProgress_->setPosition(canvas.width / 2, canvas.height - kBarFromTop);
    addChild(timeProgress_);
}

// The bar waits for the first punch; the speed ramp does not.
void BoxingGameLayer::startGame() {
    GameLayerBase::startGame();
    getGameSpeedController()->startChangeSpeed(kTopSpeed, kSpeedRamp, true, nullptr);
}

void BoxingGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    timeProgress_->stopCount();
    getGameSpeedController()->setPaused(true);
}

void BoxingGameLayer::continueGame() {
    GameLayerBase::continueGame();
    // The members are plain pointers to children, so after removal they may dangle until
    // initGameObjects has set all three again.
    boxGroup_->removeFromParent();
    boxer_->removeFromParent();
    timeProgress_->removeFromParent();
    initGameObjects();
    getGameSpeedController()->setPaused(false);
}

// Even the touch that crashes scores and refills the bar.
bool BoxingGameLayer::eventTouchBegan(engine::Touch& touch) {
    // Once he is dead, touches neither score nor start the bar, even while the game over is still
    // delayed.
    if (boxer_->getGlRoleDead()) {
        return false;
    }
    if (!timeProgress_->getStartCount()) {
        // Must come before rewardValue: starting sets the count to half and would wipe out this
        // punch's reward.
        timeProgress_->startCount();
    }
    // A touch exactly on the middle counts as right.
    const bool left = touch.location.x < engine::director().visibleSize().width / 2;
    boxer_->fight(left);
    boxGroup_->hitBottomBox(left);
    timeProgress_->rewardValue();
    MusicManager::getInstance()->playEffect(EffectType::Hit);
    getScoreNode()->addScore(1, false);
    return true;
}
