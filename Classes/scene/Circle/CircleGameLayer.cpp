/*
 * Builds the world and runs the cycle of hoops. The newest hoop is the one being jumped at; its
 * front half moves over the hero for the jump and must be back in its hoop before another hoop is
 * made. A passed hoop leads to gotoNextLevel, which scores, makes the next hoop one window to the
 * right and slides it in while the hero returns to its start. A revive keeps the hoop, restores
 * the world's position and makes a new hero.
 */
#include "Classes/scene/Circle/CircleGameLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/scene/Circle/CIJumpSprite.h"
#include "Classes/scene/Circle/CIPowerNode.h"
#include "Classes/scene/Circle/CIRopeCircleNode.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

CircleGameLayer* CircleGameLayer::instance = nullptr;

namespace {

constexpr double kFraction = 1.0 / 2147483648.0;  // lrand48() to [0, 1)
// The hero is drawn between the hoop, at 0, and its front half, at 2, which makes it seem to go
// through the ring; the ground covers all three.
constexpr int kGroundZ = 10000, kHoopZ = 0, kHeroZ = 1, kFrontZ = 2;
constexpr float kGroundRise = 7;  // the ground picture reaches above the feet
constexpr float kFeetDrop = 10;
constexpr float kLeastCharge = 0.3f, kChargeSpread = 0.5f;
constexpr float kSmallestSize = 210, kFirstSize = 295, kShrinkPerHoop = 3, kLargestSize = 380;
// A remainder of 0 to 17 gives the indexes 6 to 23, so the ends of the arc are never picked.
constexpr int kFirstPoint = 6, kPointSpread = 18;  // of the track's 30: its middle
constexpr float kGameOverDelay = 0.5f;

float rand01() {
    return float(double(lrand48()) * kFraction);
}

engine::Size window() {
    return engine::director().visibleSize();
}

/// Moves a node to another parent, leaving it where it shows.
void reparentInPlace(engine::Node* node, engine::Node* to) {
    // The world position must be read before the node loses its parent, and `keep` holds the node
    // alive between the two parents. Only the position is converted, not scale or rotation.
    const Vec2 world = node->parent()->convertToWorld(node->position());
    engine::Ref<engine::Node> keep(node);
    node->removeFromParent(false);
    to->addChild(node);
    node->setPosition(to->convertToLocal(world));
}

}  // namespace

CircleGameLayer::~CircleGameLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

float CircleGameLayer::groundY() {
    return kGroundShare * window().height - kFeetDrop;
}

bool CircleGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    circlesMade_ = 0;
    addGameBackground();
    powerNode_ = CIPowerNode::create();
    addChild(powerNode_);
    // The world comes before the hero and the hoop, since both are placed through nodes that
    // buildWorld makes.
    buildWorld();
    initPlayer();
    addScoreNode();
    generateNewCircles({CIJumpSprite::kStartX, groundY()});
    addGuideLayer([] {}, true);
    return true;
}

void CircleGameLayer::buildWorld() {
    world_ = GLSceneParent::create();
    addChild(world_);
    GLGameView* view = GLGameView::create();
    view->addCloud();
    view->addMountain(kGroundShare * window().height);
    world_->addChild(view);
    world_->addChild(GLGround::create(kGroundShare * window().height + kGroundRise, GroundType::Grass),
                     kGroundZ);
    hoopParent_ = engine::Node::create();
    world_->addChild(hoopParent_, kHoopZ);
    frontParent_ = engine::Node::create();
    world_->addChild(frontParent_, kFrontZ);
}

void CircleGameLayer::initPlayer() {
    hero_ = CIJumpSprite::create();
    world_->addChild(hero_, kHeroZ);
    // The world may have slid left, so the start point is converted to keep the hero at 150 on the
    // screen.
    hero_->setPosition(world_->convertToLocal({CIJumpSprite::kStartX, groundY()}));
}

void CircleGameLayer::moveGameBase(float dx) {
    world_->setPositionX(world_->positionX() + dx);
}

CIRopeCircleNode* CircleGameLayer::getNewestCircle() const {
    const auto& hoops = hoopParent_->children();
    return hoops.empty() ? nullptr : static_cast<CIRopeCircleNode*>(hoops.back());
}

void CircleGameLayer::addNewCircle(Vec2 centre, float size) {
    CIRopeCircleNode* hoop = CIRopeCircleNode::create(centre, size);
    hoopParent_->addChild(hoop);
    // hoopParent_ moves one window left with every level, so a world point is not a position
    // inside it.
    hoop->setPosition(hoopParent_->convertToLocal(centre));
}

void CircleGameLayer::generateNewCircles(Vec2 base) {
    // The lower limit of the size falls from 295 by 3 per hoop made: 265 after 10 hoops, and 210
    // from 29 on.
    const float lower = std::max(kSmallestSize, kFirstSize - kShrinkPerHoop * float(circlesMade_));
    const float bottom = kGroundShare * window().height + kHoopClearance;
    for (;;) {
        const std::vector<Vec2> track = CIJumpSprite::getParaTrack(kLeastCharge + kChargeSpread * rand01());
        const float size = lower + (kLargestSize - lower) * rand01();
        const Vec2 point = track[size_t(kFirstPoint + lrand48() % kPointSpread)];
        const Vec2 centre = base + point;
        // Draws are repeated until one fits, so the constants must leave room for a fit. The
        // right-hand test measures from the hero's start, not from `base`, and so judges where the
        // hoop stands once it has slid in.
        if (centre.y - size / 2 >= bottom &&
            point.x + CIJumpSprite::kStartX <= window().width - kRightClearance) {
            addNewCircle(centre, size);
            ++circlesMade_;
            return;
        }
    }
}

void CircleGameLayer::changeRightCirlceParent(bool toFront) {
    CIRopeCircleNode* hoop = getNewestCircle();
    if (!hoop) {
        return;
    }
    if (toFront) {
        // A front half that is already in front means this hoop's move was made, so a repeated
        // call changes nothing.
        if (frontParent_->children().empty()) {
            reparentInPlace(hoop->getRightCircle(), frontParent_);
            hoop->startCheckCollection();
        }
        return;
    }
    // Needed after a death too: the test has then stopped with the front half still in front, and
    // the branch above would not start it again.
    if (!frontParent_->children().empty()) {
        reparentInPlace(hoop->getRightCircle(), hoop);
    }
    hoop->stopCheckCollection();
}

void CircleGameLayer::gotoNextLevel() {
    getScoreNode()->addScore(1, true);
    // Must come before the next hoop is made, because it works on the newest one; the old front
    // half then slides away and is removed with its hoop.
    changeRightCirlceParent(false);
    // In a window 750 wide the base is 900, and the slide of -750 brings it to 150, the hero's
    // start.
    generateNewCircles({window().width + CIJumpSprite::kStartX, groundY()});
    // A hero standing at 600 moves by 150 - 600 = -450.
    const float back = CIJumpSprite::kStartX - hero_->getWorldPosition().x;
    auto arrived = [this] {
        powerNode_->setCanTouch(true);
        // Two hoops exist during the slide; the front one is the hoop just passed.
        hoopParent_->children().front()->removeFromParent();
        hero_->setPrePosX(CIJumpSprite::kStartX);
        hero_->setJumpTimes(0);
        world_->recordPosition();
    };
    hero_->run(engine::sequence(engine::moveBy(kSlideTime, {back, 0}), engine::call(arrived)));
    hoopParent_->run(engine::moveBy(kSlideTime, {-window().width, 0}));
}

void CircleGameLayer::gameover() {
    gameOver(kGameOverDelay);
}

void CircleGameLayer::continueGame() {
    GameLayerBase::continueGame();
    powerNode_->setCanTouch(true);
    // The world goes back first, because initPlayer converts the hero's start point through it.
    world_->recoverToRecordPosition();
    changeRightCirlceParent(false);
    hero_->removeFromParent();
    initPlayer();
}
