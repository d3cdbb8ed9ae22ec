#include "Classes/scene/Circle/CIRopeCircleNode.h"

#include <cmath>

#include "Classes/scene/Circle/CIJumpSprite.h"
#include "Classes/scene/Circle/CircleGameLayer.h"
#include "engine/core/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

constexpr Vec2 kBackAnchor{0.99f, 0.5f};
constexpr Vec2 kFrontAnchor{0.01f, 0.5f};
constexpr float kRopeInset = 5;     // the ropes reach into the ring
constexpr float kRopeReach = 1.2f;  // past the top of the window and into the ground
constexpr float kGroundShare = 0.35f;
constexpr float kClearance = 20;  // kept between the hero and the ring
constexpr float kLineWidth = 2;
const engine::Color4F kLineColour{225 / 255.f, 34 / 255.f, 34 / 255.f, 1};

}  // namespace

bool CIRopeCircleNode::init(Vec2 centre, float size) {
    centre_ = centre;
    size_ = size;
    auto* back = engine::Sprite::create("ho_circle_01.png");
    back->setAnchor(kBackAnchor);
    const float scale = size / back->contentSize().height;
    back->setScale(scale);
    addChild(back);
    front_ = engine::Sprite::create("ho_circle_02.png");
    front_->setAnchor(kFrontAnchor);
    front_->setScale(scale);
    addChild(front_);
    const float height = engine::director().visibleSize().height;
    addRope({0.5f, 0}, {0, size / 2 - kRopeInset}, kRopeReach * (height - centre.y + size / 2), scale);
    addRope({0.5f, 1}, {0, -size / 2 + kRopeInset},
            kRopeReach * (centre.y - size / 2 - kGroundShare * height), scale);
    return true;
}

void CIRopeCircleNode::addRope(Vec2 anchor, Vec2 at, float length, float scaleX) {
    auto* rope = engine::Sprite::create("ho_rope.png");
    rope->setAnchor(anchor);
    rope->setPosition(at);
    rope->setScale(scaleX, length / rope->contentSize().height);
    rope->setOpacity(255);
    addChild(rope);
}

void CIRopeCircleNode::startCheckCollection() {
    schedule(&CIRopeCircleNode::checkCollection, engine::kFrameTime);
}

void CIRopeCircleNode::stopCheckCollection() {
    unschedule(&CIRopeCircleNode::checkCollection);
}

// The hero is tested once, in the frame in which its centre line comes within half its width
// of the hoop's centre line; its centre must then lie inside the opening, less a margin.
void CIRopeCircleNode::checkCollection(float) {
    CircleGameLayer* layer = CircleGameLayer::instance;
    CIJumpSprite* hero = layer ? layer->getJumpSprite() : nullptr;
    if (!hero || !parent()) {
        return;
    }
    const Vec2 hoop = parent()->convertToWorld(position());
    const engine::Size size = hero->contentSize();
    const float w = size.width * hero->scaleX(), h = size.height * hero->scaleY();
    const Vec2 at = hero->getWorldPosition();
    const float line = hoop.x - w / 2;
    if (hero->getPrePosX() < line && line <= at.x) {
        const float centre = at.y + h * (0.5f - hero->anchor().y);
        if (std::trunc(std::fabs(centre - hoop.y)) > size_ / 2 - h / 2 - kClearance) {
            unscheduleAllCallbacks();
            hero->drop();
        }
    }
    hero->setPrePosX(at.x);
}

void CIRopeCircleNode::drawLine(Vec2 from, Vec2 to) {
    auto* line = engine::DrawNode::create();
    line->drawSegment(from, to, kLineWidth / 2, kLineColour);
    addChild(line);
}
