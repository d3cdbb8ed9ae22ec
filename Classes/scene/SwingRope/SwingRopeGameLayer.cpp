#include "Classes/scene/SwingRope/SwingRopeGameLayer.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLLine.h"
#include "Classes/scene/SwingRope/SRJumper.h"
#include "Classes/scene/SwingRope/SRParTrackNode.h"
#include "Classes/scene/SwingRope/SRRopeLine.h"
#include "Classes/scene/SwingRope/SRSwingRope.h"
#include "engine/core/Director.h"

SwingRopeGameLayer* SwingRopeGameLayer::instance = nullptr;

SwingRopeGameLayer::~SwingRopeGameLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool SwingRopeGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    touchEnabled = true;
    addGameBackground();
    trackNode_ = SRParTrackNode::create();
    addChild(trackNode_);
    ropeLine_ = SRRopeLine::create();
    addChild(ropeLine_);
    const engine::Size canvas = engine::director().visibleSize();
    ropeLine_->addChild(GLLine::create(2 * canvas.width, canvas.height - kBarBelowTop, true));
    initJumper();
    addScoreNode();
    addGuideLayer([] {}, true);
    return true;
}

void SwingRopeGameLayer::initJumper() {
    jumper_ = SRJumper::create();
    addChild(jumper_);
}

void SwingRopeGameLayer::onEnter() {
    if (isRunning()) {
        return;  // entering twice adds no second listener
    }
    // The engine layer's own: this game takes touches by a swallowing listener of its own, in
    // place of the game layer's, and no back key.
    engine::Layer::onEnter();  // NOLINT(bugprone-parent-virtual-call)
    auto listener = engine::director().events().addTouchListener(this, true);
    listener->onBegan = [this](engine::Touch& touch) { return eventTouchBegan(touch); };
    listener->onMoved = [](engine::Touch&) {};
    listener->onEnded = [](engine::Touch&) {};
}

// The engine's own exit pauses the ropes and the hero while the pause dialog shows.
void SwingRopeGameLayer::onExit() {
    if (!isRunning()) {
        return;
    }
    engine::Layer::onExit();  // NOLINT(bugprone-parent-virtual-call): as its enter
    engine::director().events().removeAll(this);
}

bool SwingRopeGameLayer::eventTouchBegan(engine::Touch&) {
    if (!touchEnabled || !ropeLine_->getCurSwingRope()->getGoRight()) {
        return false;
    }
    MusicManager::getInstance()->playEffect(EffectType::Jump01);
    jumper_->jump();
    return true;
}

void SwingRopeGameLayer::gameover() {
    gameOver(kGameOverDelay);
}

void SwingRopeGameLayer::continueGame() {
    jumper_->removeFromParent();
    initJumper();
    touchEnabled = true;
}
