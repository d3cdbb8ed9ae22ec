#include "Classes/scene/Battle/BARoleSprite.h"

#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kGroundHeight = 500;
constexpr float kSinkIntoGround = 15;

}  // namespace

bool BARoleSprite::initRole() {
    scheduleUpdate();
    return true;
}

float BARoleSprite::getStandPositionY() const {
    return contentSize().height * scaleY() / 2 + kGroundHeight - kSinkIntoGround;
}

float BARoleSprite::getTopPositionY() const {
    return engine::director().visibleSize().height - contentSize().height * scaleY() / 2;
}

void BARoleSprite::jumpUp() {
    jumpingTag_ = kRising;
    stopActionByTag(kMoveTag);
    auto* rise = VKMoveVarBy::create(kRiseTime, {0, kRise}, VarType::Decelerate);
    run(engine::sequence(rise, engine::call([this] { jumpDown(); })), kMoveTag);
}

void BARoleSprite::jumpDown() {
    jumpingTag_ = kFalling;
    stopActionByTag(kMoveTag);
    const float drop = positionY() - getStandPositionY();
    // A figure that has only just left the ground has nothing to fall, and a fall time of
    // zero or of the root of a negative number would hang its bounce.
    if (drop <= 0) {
        setPositionY(getStandPositionY());
        downToGround();
        return;
    }
    const float time = VKMathUtil::getInstance()->getFallDuration(kRise, kRiseTime, drop);
    auto* fall = VKMoveVarBy::create(time, {0, -drop}, VarType::Accelerate);
    run(engine::sequence(fall, engine::call([this] { downToGround(); })), kMoveTag);
}
