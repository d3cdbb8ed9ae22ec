/*
 * Builds the disc of each turn, keeps it turning and judges the figures that land on it. A landed
 * figure becomes a child of the disc's holder, so it turns with the disc and is counted by the
 * holder's children. A right landing scores and moves the game on through the layer or the rope
 * row; a wrong one stops the disc.
 */
#include "Classes/scene/AA/AACircleNode.h"

#include <algorithm>
#include <numbers>

#include "Classes/MusicManager.h"
#include "Classes/scene/AA/AAAGameLayer.h"
#include "Classes/scene/AA/AANumberCircle.h"
#include "Classes/scene/AA/AARoleGroup.h"
#include "Classes/scene/AA/AARoleSprite.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/ZPMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSectorCycle = 9;
constexpr float kBaseRadius = 300, kRadiusGrowth = 100;
constexpr float kBaseSpeed = 220, kSpeedStep = 20, kTopSpeed = 300;

float canvasWidth() {
    return engine::director().visibleSize().width;
}

}  // namespace

int AACircleNode::sectorsOf(int turn) {
    return (turn - 1) % kSectorCycle + 1;
}

// One sector gives 300 + 100 / 9, about 311; nine give 400.
float AACircleNode::radiusOf(int sectors) {
    return kBaseRadius + kRadiusGrowth * float(sectors) / float(kSectorCycle);
}

float AACircleNode::getCurSpeed(int turn) {
    // The whole division keeps a cycle at one speed: turn 9 runs at 220, turn 10 at 240, and from
    // turn 37 on the cap of 300 holds.
    const int steps = (turn - 1) / kSectorCycle;  // one step per whole cycle of turns
    return std::min(kBaseSpeed + kSpeedStep * float(steps), kTopSpeed);
}

void AACircleNode::generateNewCircle(int turn, bool animated) {
    count_ = sectorsOf(turn);
    if (circle_) {
        // circle_ is overwritten below while the old disc is still sliding out, so that disc has
        // to remove itself.
        engine::Node* old = circle_;
        if (animated) {
            old->run(engine::sequence(engine::easeBackIn(engine::moveBy(kSlideTime, {canvasWidth(), 0})),
                                      engine::removeSelf()));
        } else {
            old->removeFromParent();
        }
    }
    circle_ = AANumberCircle::create(count_, radiusOf(count_));
    addChild(circle_);
    holder_ = engine::Node::create();
    circle_->addChild(holder_);
    radius_ = circle_->getCircleRadius();
    startRotate(turn);
    if (animated) {
        circle_->setPosition(-canvasWidth(), 0);
        // Waits until the old disc has left, then slides in; taps open only once the new disc is
        // in place.
        circle_->run(engine::sequence(engine::delay(kSlideTime),
                                      engine::easeBackOut(engine::moveBy(kSlideTime, {canvasWidth(), 0})),
                                      engine::call([] { AAAGameLayer::instance->setCanTap(true); })));
    }
}

// The slide runs beside the turning: only the turning carries the tag.
void AACircleNode::startRotate(int turn) {
    circle_->stopActionByTag(kTurnTag);
    circle_->run(engine::repeatForever(engine::rotateBy(1, -getCurSpeed(turn))), kTurnTag);
}

void AACircleNode::addRoleToSelf(AARoleSprite* figure) {
    // Cancels the disc's present rotation, so the figure stands upright as it lands and leans only
    // as the disc turns on.
    figure->setRotation(-circle_->rotation());
    GLViewUtil::getInstance()->changeParent(figure, holder_);
    figure->runStand();
    checkCollision(figure);
}

bool AACircleNode::isOnSector(int id) const {
    return isTopInSector(count_, id, circle_->rotation());
}

// The rotation grows without bound: d is brought back into [0, 2 pi] as a whole.
bool AACircleNode::isTopInSector(int count, int id, float rotation) {
    if (count <= 1) {
        return true;
    }
    const float c = 2 * kPi / float(count);
    // The direction of the sector's middle, where pi / 2 is the top. With 4 sectors at -90
    // degrees, sector 4 gives 3 pi / 2 + pi / 2 + pi / 2 = 5 pi / 2, brought back to pi / 2: it is
    // on top.
    float d = c * float(id - 1) + kPi / 2 - rotation * kPi / 180;
    ZPMathUtil::getInstance()->adjustAngleToMPI2(d);
    return d - c / 2 <= kPi / 2 && kPi / 2 <= d + c / 2;
}

void AACircleNode::checkCollision(AARoleSprite* figure) {
    AAAGameLayer* layer = AAAGameLayer::instance;
    const int id = figure->getRoleId();
    if (!isOnSector(id)) {
        MusicManager::getInstance()->playEffect(EffectType::LaFast2);
        figure->runDead(true);
        circle_->shakeNumber(id - 1);
        layer->getRoleGroup()->shakeCurrentRoleNumber();
        // canTap stays false on this path, so no further figure can drop.
        circle_->stopActionByTag(kTurnTag);
        return;
    }
    layer->getScoreNode()->addScore(1, true);
    // The figure just landed is already in the holder, so on a disc of three the third right
    // landing ends the turn.
    if (int(holder_->children().size()) >= count_) {
        layer->newTurn();
    } else {
        layer->getRoleGroup()->readyForNextRole();
    }
}
