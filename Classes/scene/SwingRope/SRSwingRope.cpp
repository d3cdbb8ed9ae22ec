/*
 * Gives a rope a random length and start angle, then swings its sprite round the node's origin by
 * circle actions. resetStatus works out the radius, speed and amplitude that startSwing reads, so
 * it must run first, for a recycled rope too. SRJumper reads the sprite's position and rotation to
 * hang from it, and getVelocity for the throw.
 */
#include "Classes/scene/SwingRope/SRSwingRope.h"

#include <cmath>
#include <cstdlib>

#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/scene/SceneBase/VKCircleBy.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

// Shared by all ropes. Draws run from 1 to 5, so the starting 0 never blocks the first one.
int SRSwingRope::s_lastDraw = 0;

namespace {

const char* const kRopePicture = "sr_rope01.png";
constexpr int kFacing = -1;  // quarter turns: the picture stands upright along the radius
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

}  // namespace

bool SRSwingRope::init() {
    ropeSprite_ = engine::Sprite::create(kRopePicture);
    // The middle of the bottom edge is the sprite's position, which makes that position the knot.
    ropeSprite_->setAnchor({0.5f, 0});
    addChild(ropeSprite_);
    return true;
}

float SRSwingRope::getVelocity() {
    const float theta = std::abs(ropeSprite_->rotation()) / kDegrees;
    // At the bottom this is 800; at half the amplitude 800 * sqrt 1.5, about 980; at the full
    // amplitude about 1131.
    return velocity_ * std::sqrt(1 + theta / amplitude_);
}

void SRSwingRope::resetStatus(int) {
    int draw = 0;
    do {
        draw = int(lrand48() % kDrawKinds) + 1;
    } while (draw == s_lastDraw);
    s_lastDraw = draw_ = draw;
    const float w = engine::director().visibleSize().width;
    const float length = 3 * w / 16 + w / 16 * glrandom::fraction();
    ropeSprite_->setFrame(kRopePicture);
    const float pictureHeight = ropeSprite_->contentSize().height;
    if (pictureHeight > 0) {
        // Scales the picture to the drawn length; a picture without height keeps its scale, as
        // dividing by zero would spoil it.
        ropeSprite_->setScale(length / pictureHeight);
    }
    // Removing these would shift all later values of the shared generator.
    lrand48();  // two draws that once chose the speed and the amplitude
    lrand48();
    velocity_ = kBottomSpeed;
    amplitude_ = kAmplitude;
    goRight = true;
    radius_ = kRadiusShare * length;
    const bool negative = lrand48() % 2 == 1;
    startAngle_ = glrandom::fraction() * kLargestStartAngle * (negative ? -1.0f : 1.0f);
    const float a = startAngle_ / kDegrees;
    // The angle is measured from straight down: 30 degrees at radius 200 gives (100, -173), and
    // the opposite rotation keeps the picture pointing at the pivot.
    ropeSprite_->setPosition(radius_ * std::sin(a), -radius_ * std::cos(a));
    ropeSprite_->setRotation(-startAngle_);
}

void SRSwingRope::startSwing() {
    ropeSprite_->stopAllActions();  // a recycled rope still runs its old swing
    ropeSprite_->setPosition(0, -radius_);
    ropeSprite_->setRotation(0);
    const int s = startAngle_ > 0 ? -1 : 1;
    auto leg = [this](int direction, float from, float to) {
        auto* circle = VKCircleBy::create({0, 0}, radius_, direction, amplitude_, from, to, kFacing);
        circle->setChangeRotation(true);
        return circle;
    };
    auto turn = [this] { return engine::call([this] { goRight = true; }); };
    // Each lap is four arcs in directions s, -s, -s, s: out to one end, back, out to the other,
    // back. They cancel out, so each lap begins at the bottom at full speed. Speed falls to 0 on
    // the way out and grows from 0 on the way back.
    ropeSprite_->run(
        engine::repeatForever(engine::sequence(leg(s, velocity_, 0), turn(), leg(-s, 0, velocity_),
                                               leg(-s, velocity_, 0), turn(), leg(s, 0, velocity_))));
}
