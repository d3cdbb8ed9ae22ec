/*
 * Joins touches, contacts and the scrolling world of a round. Touches steer the hero and start its
 * first jump; contacts with live clouds drive the later jumps and the score. Hero and clouds share
 * gameNode_, so moving that one node shifts both without changing their positions in it. The hero
 * reaches this layer through instance to scroll, to switch touches and to end the round.
 */
#include "Classes/scene/JumpBall/JumpBallGameLayer.h"

#include "Classes/scene/JumpBall/JBBallGroup.h"
#include "Classes/scene/JumpBall/JBBallSprite.h"
#include "Classes/scene/JumpBall/JBJumpSprite.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

JumpBallGameLayer* JumpBallGameLayer::instance = nullptr;

namespace {

constexpr int kBallZ = 1;
constexpr int kHeroZ = 2;

}  // namespace

bool JumpBallGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    touchEnabled = true;
    touchBall_ = false;
    // Must come before the cloud group is made, as its clouds count themselves here to get their
    // sizes.
    JBBallSprite::s_BallNumber = 0;
    addGameBackground();
    gameNode_ = engine::Node::create();
    addChild(gameNode_);
    hero_ = JBJumpSprite::create();
    gameNode_->addChild(hero_, kHeroZ);
    ballGroup_ = JBBallGroup::create();
    gameNode_->addChild(ballGroup_, kBallZ);
    addScoreNode();
    addGuideLayer([this] { ballGroup_->start(); }, true);
    return true;
}

JumpBallGameLayer::~JumpBallGameLayer() {
    // A newer layer may already have put itself here, and its pointer must stay.
    if (instance == this) {
        instance = nullptr;
    }
}

bool JumpBallGameLayer::eventTouchBegan(engine::Touch& touch) {
    if (!touchEnabled) {
        return true;
    }
    touchPoint_ = touch.location;
    hero_->moveX(touchPoint_.x);
    if (hero_->getOnGround()) {
        hero_->jump(JBJumpSprite::kFirstJump);
    }
    return true;
}

void JumpBallGameLayer::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    if (self->tag() != kHeroTag || other->tag() != JBBallSprite::kTag || hero_->getDead()) {
        return;
    }
    auto* ball = dynamic_cast<JBBallSprite*>(other);
    // A squashing cloud is not live, so one bounce is not counted twice while the two still touch.
    if (!ball || ball->getGLStatus() != JBBallSprite::kLive) {
        return;
    }
    touchBall_ = true;
    // Read before runDisappearStatus() marks the cloud visited.
    if (!ball->getVisited()) {
        scoreBall(ball->getBallType());
    }
    ball->runDisappearStatus();
    hero_->jump(JBJumpSprite::kBounce);
}

void JumpBallGameLayer::scoreBall(int kind) {
    ScoreNode* score = getScoreNode();
    if (kind == JBBallSprite::kNormalKind) {
        score->addScore(1, false);
    } else {
        GLViewUtil::getInstance()->showPerfectEffect();
        score->addScore(score->getCurrentScore(), false);
    }
}

void JumpBallGameLayer::moveGame(float dy) {
    gameNode_->setPositionY(gameNode_->positionY() + dy);
}

void JumpBallGameLayer::gameover() {
    touchEnabled = false;
    gameOver(kOverDelay);
}

void JumpBallGameLayer::continueGame() {
    touchEnabled = true;
    // With the lowest cloud left at 10000, the hero goes to 9400, from where a jump of 800 reaches
    // it, and the node to -8900, so the hero shows at 500.
    float cloudY = ballGroup_->resetBallsForContinue(hero_->positionY());
    float width = engine::director().visibleSize().width;
    hero_->setPosition(width / 2, cloudY - kReviveBelowCloud);
    gameNode_->setPositionY(kReviveAboveBottom - hero_->positionY());
    // Comes after the placement: while the hero is dead, setPosition() skips the camera, which
    // would still measure with the old offset.
    hero_->setDead(false);
    hero_->runRecycleForReady();
    hero_->relive();
}
