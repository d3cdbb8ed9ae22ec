/*
 * Places a spinning fan in its hero's space and later lets it go. While `hero_` is set,
 * adjustPosition follows the hero's flip. flyAway hands the fan to the hero's parent and clears
 * `hero_`, after which both methods do nothing.
 */
#include "Classes/scene/SceneBase/GLSwinFlySprite.h"

#include "Classes/AnimManager.h"
#include "Classes/DorvinInfoManager.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kSharedAnimation = -1;  // the fan is the same for every hero
constexpr float kFanScale = 1.2f;     // in the hero's space
constexpr float kFanX = 108;
constexpr float kFanTilt = 10;
constexpr int kTallHeroId = 4;  // whose back sits lower
constexpr float kTallHeroFanY = 195, kFanY = 205;

}  // namespace

bool GLSwinFlySprite::init(GLRoleSprite* hero) {
    AnimManager* anims = AnimManager::getInstance();
    if (!initWithFrame(anims->getAnimationFrame(AnimType::SwingFly, 1, kSharedAnimation))) {
        return false;
    }
    hero_ = hero;
    if (engine::Animation* animation = anims->getAnimation(AnimType::SwingFly, kSharedAnimation)) {
        spin_ = engine::speed(engine::repeatForever(engine::animate(animation)), 1);
        run(spin_);
    }
    setAnchor({0.5f, 0});
    adjustPosition();
    // Cancels the hero's scale: under a hero scaled to 0.5 the fan gets 2.4 and shows at 1.2. The
    // hero must be non-null and have its scale by now.
    setScale(kFanScale / hero->scaleX());
    return true;
}

void GLSwinFlySprite::adjustPosition() {
    if (!hero_) {
        return;
    }
    float y = DorvinInfoManager::getInstance()->getCurHeroId() == kTallHeroId ? kTallHeroFanY : kFanY;
    bool flipped = hero_->isFlippedX();
    // Mirrored for a flipped hero: in a frame 300 wide the fan moves from 108 to 192 and tilts the
    // other way.
    setPosition(flipped ? hero_->contentSize().width - kFanX : kFanX, y);
    setRotation(flipped ? -kFanTilt : kFanTilt);
}

void GLSwinFlySprite::flyAway(float duration, engine::Vec2 target) {
    if (!hero_ || !hero_->parent()) {
        return;
    }
    // Comes before position() is read below, so that the offset to `target` is measured in the new
    // parent's space.
    GLViewUtil::getInstance()->changeParent(this, hero_->parent());
    hero_ = nullptr;
    if (spin_) {
        // The reference held in `spin_` lets the same spin run again under the new parent.
        run(spin_);
    }
    auto* away = VKMoveVarBy::create(duration, target - position(), VarType::Accelerate);
    run(engine::sequence(away, engine::removeSelf()));
}
