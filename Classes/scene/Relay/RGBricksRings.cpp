#include "Classes/scene/Relay/RGBricksRings.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Classes/scene/Relay/RGBrickSprite.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegrees = 180 / kPi;
constexpr float kBrickShare = 0.85f;  // of a slot's arc

Vec2 onCircle(Vec2 centre, float radius, float angle) {
    return centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
}

/// A brick lies along the circle: its long side follows the tangent.
float alongCircle(float angle) {
    return 90 - angle * kDegrees;
}

}  // namespace

bool RGBricksCircleTO::init() {
    RGBricksBaseNode::init();
    setBricksType(RGBricksType::CircleTO);
    const float u = relay::unit();
    const float b = (relay::sky() - 6 * u) / 2;
    const Vec2 centre{u / 2 + b, 5.5f * u + b};
    const engine::Size brick{kBrickShare * 2 * kPi * b / kSlots, u};
    // The column is of the ring's bricks, so that the ring's lowest slot would cap it.
    auto* column = RGBrickHeap::create(brick, 5);
    column->setPosition(centre.x - brick.width / 2, 0);
    addChild(column);
    ring_ = engine::Node::create();
    ring_->setPosition(centre);
    addChild(ring_);
    addBrickBatchNode(ring_);
    const int empty = int(lrand48() % kSlots);
    for (int slot = 0; slot < kSlots; ++slot) {
        const int fromGap = (slot - empty + kSlots) % (kSlots / 2);
        if (fromGap < kGap) {
            continue;  // two opposite runs of empty slots
        }
        const float angle = float(slot) * 2 * kPi / kSlots;
        RGBrickSprite* sprite = addBrick(RGBrickSprite::create(brick, RGBrickSprite::pictureFor(slot)));
        sprite->setPosition(onCircle({}, b, angle));
        sprite->setRotation(alongCircle(angle));
    }
    ring_->setRotation(float(lrand48() % 360));
    lrand48();  // drawn and not used
    ring_->run(engine::repeatForever(engine::rotateBy(kTurnSeconds, 360)));
    setContentRect({0, 0, 2 * b + u, relay::sky()});
    return true;
}

bool RGBricksBow::init() {
    RGBricksBaseNode::init();
    setBricksType(RGBricksType::Bow);
    const float u = relay::unit();
    radius_ = (relay::sky() - 11 * u) / 2;
    const engine::Size brick{kBrickShare * kPi * radius_ / 15, u};
    // The column is of the bow's bricks, and the bow's lowest slot caps it.
    addChild(RGBrickHeap::create(brick, 10));
    centre_ = {brick.width / 2, 10.5f * u + radius_};
    addBrickBatchNode(this);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        RGBrickSprite* sprite = addBrick(RGBrickSprite::create(brick, RGBrickSprite::pictureFor(slot)));
        slots_.push_back(slot);
        place(sprite, slot);
    }
    // The first few bricks drop round to the bottom of the circle, opening the gap.
    const int moved = 2 + int(lrand48() % 7);
    for (int i = 0; i < moved; ++i) {
        moveBrick(false);
    }
    setContentRect({0, 0, radius_ + u / 2, relay::sky()});
    return true;
}

float RGBricksBow::slotAngle(int slot) const {
    return float(slot) * kPi / 14 - kPi / 2;
}

void RGBricksBow::place(engine::Node* brick, int slot) const {
    brick->setPosition(onCircle(centre_, radius_, slotAngle(slot)));
    brick->setRotation(alongCircle(slotAngle(slot)));
}

int RGBricksBow::slotOf(int brick) const {
    return slots_[size_t(brick)];
}

void RGBricksBow::moveBrick(bool animated) {
    const int count = int(getBricks().size());
    RGBrickSprite* brick = getBricks()[size_t(index_)];
    const int turn = direction_ ? kGap : -kGap;  // clockwise lowers the slot
    slots_[size_t(index_)] += turn;
    if (!animated) {
        place(brick, slots_[size_t(index_)]);
    } else {
        // The circle action measures its angles clockwise.
        auto* swing = VKCircleVarBy::create(kSwingTime, centre_, radius_, radius_, -float(turn) * 180 / 14,
                                            VarType::Uniform);
        swing->setChangeRotation(true);
        swing->setChangeRotationFunc([](engine::Node* node, float angle) { node->setRotation(angle - 90); });
        brick->run(engine::sequence(swing, engine::call([this] { moveBrickEnd(); })));
    }
    // The index walks up the list and back down.
    if (!direction_) {
        if (++index_ >= count - 1) {
            index_ = count - 1;
            direction_ = true;
        }
    } else if (--index_ <= 0) {
        index_ = 0;
        direction_ = false;
    }
}

void RGBricksBow::updateGoing(float) {
    moveBrick(true);
}
