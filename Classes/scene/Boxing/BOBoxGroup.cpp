/*
 * Reuses a ring of crates as an endless column. A punch sends a copy of the bottom crate flying,
 * restacks the real one on top and advances hitCount_, which both picks the new bottom crate and
 * fixes how far the inner node has dropped. Barriers are checked on the crate about to be hit and,
 * if the punch goes through, on the one that takes its place.
 */
#include "Classes/scene/Boxing/BOBoxGroup.h"

#include <cstdlib>

#include "Classes/scene/Boxing/BOBoxSprite.h"
#include "Classes/scene/Boxing/BOBoxerSprite.h"
#include "Classes/scene/Boxing/BoxingGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

constexpr float kFullTurn = 360;

bool drawBit() {
    return (lrand48() & 1) != 0;
}

float centreX() {
    return engine::director().visibleSize().width / 2;
}

}  // namespace

bool BOBoxGroup::init() {
    if (!Node::init()) {
        return false;
    }
    inner_ = engine::Node::create();
    inner_->setPosition(centreX(), kFloorY);
    addChild(inner_);
    for (int i = 0; i < kBoxCount; ++i) {
        BOBoxSprite* box = BOBoxSprite::create();
        box->setAnchor({0.5f, 0});
        inner_->addChild(box);
        resetBoxStatus(box);
    }
    return true;
}

void BOBoxGroup::resetBoxStatus(BOBoxSprite* box) {
    ++placedCount_;
    box->setPosition(lastBox_ ? lastBox_->position() + Vec2(0, BOBoxSprite::kSpacing) : Vec2());
    // lastBox_ must still be the crate below while the barrier is drawn, since drawBarrier looks
    // there to keep two barriers apart.
    drawBarrier(box);
    freeCount_ = box->isBarrierEnabled() ? 0 : freeCount_ + 1;
    lastBox_ = box;
}

// The first crates are free, two barriers never touch, and a long free run forces one.
void BOBoxGroup::drawBarrier(BOBoxSprite* box) {
    // placedCount_ already includes this crate, so crates 1 to 3 are free. They bring freeCount_
    // to 3, so the fourth must carry a barrier, with only its side left to chance.
    if (placedCount_ <= kFreeStart || (lastBox_ && lastBox_->isBarrierEnabled())) {
        box->setBarrierStatus(false, false);
    } else if (freeCount_ >= kMaxFreeRun) {
        box->setBarrierStatus(true, drawBit());
    } else {
        const bool enabled = drawBit();
        const bool left = drawBit();
        box->setBarrierStatus(enabled, left);
    }
}

bool BOBoxGroup::isCollision(BOBoxSprite* box) {
    BoxingGameLayer* layer = BoxingGameLayer::instance;
    BOBoxerSprite* boxer = layer->getBoxerSprite();
    if (!box->isBarrierEnabled() || box->isBarrierLeft() != boxer->getLeft()) {
        return false;
    }
    layer->pauseGame();
    boxer->crashByStone();
    return true;
}

void BOBoxGroup::hitBottomBox(bool left) {
    BOBoxSprite* bottom = getBottomBox();
    if (isCollision(bottom)) {
        return;
    }
    // The copy takes over the old barrier, so it is made before resetBoxStatus draws a new one.
    flyAway(bottom, left);
    resetBoxStatus(bottom);
    ++hitCount_;
    inner_->stopAllActions();
    // The target is worked out from hitCount_, so a punch that cuts a drop short causes no drift:
    // after three punches it is 300 - 600 = -300.
    inner_->run(engine::moveTo(kDropTime, {centreX(), kFloorY - BOBoxSprite::kSpacing * float(hitCount_)}));
    checkCollision();
}

void BOBoxGroup::checkCollision() {
    isCollision(getBottomBox());
}

// A copy of the crate takes its place and is knocked off the screen away from the boxer.
void BOBoxGroup::flyAway(BOBoxSprite* bottom, bool left) {
    BoxingGameLayer* layer = BoxingGameLayer::instance;
    BOBoxSprite* copy = BOBoxSprite::create();
    copy->setBarrierStatus(bottom->isBarrierEnabled(), bottom->isBarrierLeft());
    // The crate is anchored at its base, so half its scaled height is added to reach its middle.
    const float half = bottom->contentSize().height * bottom->scale() / 2;
    const Vec2 start = layer->convertToLocal(bottom->worldPosition()) + Vec2(0, half);
    copy->setPosition(start);
    layer->addChild(copy);
    const float width = engine::director().visibleSize().width;
    const Vec2 end(left ? width + kFlightOut : -kFlightOut, start.y);
    const Vec2 way = end - start;
    const Vec2 rise(0, kFlightRise);
    auto* path = engine::bezierBy(kFlightTime, way / 3 + rise, way * 2 / 3 + rise, way);
    auto* turn = engine::rotateBy(kFlightTime, left ? kFullTurn : -kFullTurn);
    copy->run(engine::sequence(engine::spawn(path, turn), engine::removeSelf()));
}

BOBoxSprite* BOBoxGroup::getBottomBox() const {
    return getBoxAbove(0);
}

BOBoxSprite* BOBoxGroup::getBoxAbove(int above) const {
    // After 12 punches the bottom crate is child 2. This holds only while the children keep the
    // order in which init added them.
    return static_cast<BOBoxSprite*>(inner_->children()[size_t((hitCount_ + above) % kBoxCount)]);
}
