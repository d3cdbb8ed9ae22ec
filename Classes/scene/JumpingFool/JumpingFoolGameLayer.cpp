/*
 * Scrolls a world node left under a repeating action while the hero and the power node stay
 * outside it, on the layer itself, so scenery, ground and stick pairs pass them by. The scroll
 * starts in init, but the first pair appears only when the guide layer's callback starts the
 * round. A hit stops the scroll and drops the hero. Continuing puts in a fresh hero, clears the
 * pairs and starts both again.
 */
#include "Classes/scene/JumpingFool/JumpingFoolGameLayer.h"

#include "Classes/scene/JumpingFool/JFJumper.h"
#include "Classes/scene/JumpingFool/JFPowerNode.h"
#include "Classes/scene/JumpingFool/JFStickNode.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"

using namespace engine;

JumpingFoolGameLayer* JumpingFoolGameLayer::instance = nullptr;

namespace {

constexpr float kGroundShare = 0.35f;
constexpr int kViewZ = 0, kHolderZ = 2, kGroundZ = 4;
constexpr Vec2 kScrollRatio{1, 0};

Size canvas() {
    return director().visibleSize();
}

float groundLine() {
    return kGroundShare * canvas().height;
}

}  // namespace

bool JumpingFoolGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    running_ = false;
    world_ = ParallaxNode::create();
    addChild(world_);
    GLGameView* view = GLGameView::create();
    view->addCloud();
    view->addMountain(groundLine());
    world_->addChild(view, kViewZ, kScrollRatio, {});
    holder_ = Node::create();
    world_->addChild(holder_, kHolderZ, kScrollRatio, {});
    world_->addChild(GLGround::create(groundLine(), GroundType::Grass), kGroundZ, kScrollRatio, {});
    initJumper();
    powerNode_ = JFPowerNode::create();
    addChild(powerNode_);
    addScoreNode();
    runScene();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void JumpingFoolGameLayer::initJumper() {
    jumper_ = JFJumper::create();
    addChild(jumper_);
}

void JumpingFoolGameLayer::runScene() {
    world_->run(repeatForever(moveBy(1, {-kScrollSpeed, 0})));
}

void JumpingFoolGameLayer::startGame() {
    GameLayerBase::startGame();
    generateStick();
}

void JumpingFoolGameLayer::generateStick() {
    JFStickNode* pair = JFStickNode::create();
    // The entry point is fixed on the screen, but the holder has moved left with the world, so it
    // is converted first. After 1000 units of scroll the local x must be 1000 larger than at the
    // start.
    pair->setPosition(holder_->convertToLocal({canvas().width + kEntryMargin, groundLine()}));
    holder_->addChild(pair);
}

bool JumpingFoolGameLayer::shouldGenerateNextOne(GLRoleSprite* hero) {
    const auto& pairs = holder_->children();
    if (pairs.empty()) {
        return true;
    }
    float pairX = pairs.back()->convertToWorld({0, 0}).x;
    // The limit is the hero's left edge, taking its position as its middle. At x 300, width 100
    // and scale 0.5 it is 275, so a pair at 280 still counts as ahead.
    return pairX <= hero->positionX() - hero->contentSize().width * hero->scaleX() / 2;
}

void JumpingFoolGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    // This discards the repeating move altogether, which is why continueGame has to call runScene
    // again.
    world_->stopAllActions();
}

void JumpingFoolGameLayer::dealWithPhysicsNode(Node* self, Node* other) {
    if (jumper_->getGlRoleDead() || self != jumper_ || self->tag() != kHeroTag ||
        other->tag() != kHazardTag) {
        return;
    }
    pauseGame();
    jumper_->drop();
}

void JumpingFoolGameLayer::continueGame() {
    GameLayerBase::continueGame();
    jumper_->removeFromParent();
    // initJumper overwrites jumper_, so the old hero has to leave the layer before this call.
    initJumper();
    holder_->removeAllChildren();
    runScene();
    generateStick();
}
