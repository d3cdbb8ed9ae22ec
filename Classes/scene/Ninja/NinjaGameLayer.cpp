#include "Classes/scene/Ninja/NinjaGameLayer.h"

#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/Ninja/NIRole.h"
#include "Classes/scene/Ninja/NIStick.h"
#include "Classes/scene/Ninja/NIStickGroup.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"

NinjaGameLayer* NinjaGameLayer::instance = nullptr;

namespace {

constexpr int kSceneryZ = -1;  // behind the platforms, scrolling with them

}  // namespace

NinjaGameLayer::~NinjaGameLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool NinjaGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    NIRunner::shuffleRanks();
    stickGroup_ = NIStickGroup::create();
    addChild(stickGroup_);
    GLGameView* view = GLGameView::create();
    stickGroup_->addChild(view, kSceneryZ);
    view->addCloud();
    addRole();
    started_ = false;
    addScoreNode();
    addGuideLayer([this] { startRun(); }, true);
    if (GuideLayer* card = getGuideLayer()) {
        engine::Node* legend = NIRunner::generateListRankNode();
        legend->setScale(kLegendScale);
        card->addHelpNode(legend);
    }
    return true;
}

void NinjaGameLayer::addRole() {
    role_ = NIRole::create();
    role_->setPositionYWithBottomY(stickGroup_->getTiedStick()->getSize().height);
    addChild(role_);
}

// The base start is not called: the game runs on the platforms' and the hero's own motion.
void NinjaGameLayer::startRun() {
    stickGroup_->startRun();
    role_->runRun();
    started_ = true;
    getGameSpeedController()->startChangeSpeed(kTopSpeed, kSpeedRamp, true, nullptr);
}

void NinjaGameLayer::stopsticks() {
    stickGroup_->stopRun();
}

void NinjaGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    stopsticks();
    getGameSpeedController()->setPaused(true);
}

bool NinjaGameLayer::eventTouchBegan(engine::Touch&) {
    if (!role_->getDead()) {
        role_->jump(true);
    }
    return false;
}

void NinjaGameLayer::stoprunners() {
    role_->removeFromParent();
    addRole();
}

// The row moves back so that the revived hero stands a third into its platform, whose
// enemies are gone. The speed ramp carries on where the round left it, at its own pace.
void NinjaGameLayer::continueGame() {
    GameLayerBase::continueGame();
    getGameSpeedController()->setPaused(false);
    NIStick* tied = stickGroup_->getTiedStick();
    const float into = tied->getWorldBoundBox().minX() + tied->getSize().width * kContinueShare;
    stickGroup_->setPositionX(stickGroup_->positionX() + NIRole::kX - into);
    tied->disableForAllEnemyies();
    stoprunners();
    stickGroup_->startRun();
    role_->runRun();
}
