/*
 * Adds a timed slide to the runner; runRotate lowers it and slideEnded raises it again.
 */
#include "Classes/scene/NerverDie02/ND2Runner.h"

#include "Classes/MusicManager.h"
#include "engine/actions/Actions.h"

using namespace engine;

bool ND2Runner::initWithDirection(bool rightToLeft) {
    rotating_ = false;
    return initRunner(rightToLeft, kHeight, Vec2{kBodyFactorX, kBodyFactorY});
}

void ND2Runner::runRotate() {
    if (jumping_ || rotating_) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::Fly01);
    // A slide counts as a jump too, so isBusy covers both and neither can be cut short by a new
    // slide.
    jumping_ = true;
    rotating_ = true;
    stopActionByTag(kAnimTag);
    glShowSpriteFrame(AnimType::Slide, 1);
    setScale(scale() * kSlideScale);
    setPositionY(positionY() - kSlideDrop);
    stopActionByTag(kJumpTag);
    run(sequence(delay(kSlideTime), call([this] { slideEnded(); })), kJumpTag);
}

void ND2Runner::slideEnded() {
    jumping_ = false;
    rotating_ = false;
    // Must add back exactly what runRotate took, or the runner would drift with each slide.
    setPositionY(positionY() + kSlideDrop);
    glRunRunAnim();
}
