/*
 * Builds a car with its touch body and sends it across its lane again and again. run draws the
 * size, speed and direction once, so each crossing repeats the first.
 */
#include "Classes/scene/CrossRoad/CR2CarSprite.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

/// A draw in [0, 1).
float randomShare() {
    return float(double(lrand48()) / 2147483648.0);
}

}  // namespace

// A car is not a hero: it keeps the picture's own size and a body as wide as the picture.
bool CR2CarSprite::init(int type) {
    if (!GLSPrite::init("cr2_car.png")) {
        return false;
    }
    type_ = type;
    setScaleFactorY(kBodyFactorY);
    tiePhysicsBox(kTouchableBitmask, kCarTag, getPhysicsSizeWithScaleFactor(), false);
    setGlobalZ(kGlobalZ);
    return true;
}

void CR2CarSprite::run(float y) {
    const float height = contentSize().height;
    // The height check also guards the division below. A picture 250 high and a draw of 0.5 give
    // 137.5 / 250, a scale of 0.55.
    if (type_ == 0 && height > 0) {
        setScale((kMinHeight + kHeightRange * randomShare()) / height);
    } else {
        setScale(kTypedScale);
    }
    const float s = engine::director().visibleSize().width / 1080;
    speed_ = s * kMinSpeed + (s * kMaxSpeed - s * kMinSpeed) * randomShare();
    // The ends of the drive lie half a drawn width beyond the screen's edges, so the scale must be
    // set before this.
    const float half = contentSize().width * scaleX() / 2;
    const float width = engine::director().visibleSize().width;
    Vec2 from{-half, y}, to{width + half, y};
    const bool mirrored = lrand48() % 2 == 1;
    setFlippedX(mirrored);
    if (mirrored) {
        std::swap(from, to);
    }
    setPosition(from);
    // On a screen 1080 wide, a car drawn 200 wide covers 1280 units, which takes 4 seconds at 320
    // units per second.
    const float duration = (to - from).length() / speed_;
    // The class name is needed because this class's own run(float) hides the node's run.
    engine::Node::run(
        engine::repeatForever(engine::sequence(engine::place(from), engine::moveTo(duration, to))));
}
