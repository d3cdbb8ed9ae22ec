/*
 * Runs the random bounce loop of one enemy and carries out its shots and its death. startJumpAuto
 * and jumpAutoDealy keep scheduling each other, so the loop goes on whether or not a jump was
 * made. Both kinds of shot get their bomb and its start from addBullet. Death sets a flag at once
 * and leaves the removal to a timer.
 */
#include "Classes/scene/Battle/BAEnemySprite.h"

#include <cstdlib>
#include <numbers>

#include "Classes/scene/Battle/BABulletSprite.h"
#include "Classes/scene/Battle/BAEnemyGroup.h"
#include "Classes/scene/Battle/BALeadSprite.h"
#include "Classes/scene/Battle/BattleGameLayerBase.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/util/Util.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kPicture = "monster_face.png";
constexpr float kTopMargin = 110;  // keeps a rise clear of the thorn strip
constexpr float kRetryDelay = 0.0001f;
constexpr float kRemoveDelay = 0.0001f;
constexpr float kQuickChance = 0.45f;

float fraction() {
    // lrand48 stays below 2147483648, so this runs from 0 to 1; the very highest draws round to
    // exactly 1 as a float.
    return float(lrand48()) / 2147483648.0f;
}

}  // namespace

bool BAEnemySprite::init() {
    if (!GLSPrite::init(Util::getInstance()->getFrame(kPicture)) || !initRole()) {
        return false;
    }
    setScale(kHeight / contentSize().height);
    tiePhysicsBox(kTouchableBitmask, kHazardTag, contentSize(), false);
    return true;
}

void BAEnemySprite::startJumpAuto(float) {
    const float top = engine::director().visibleSize().height - kTopMargin;
    // Tests the figure's top edge after a full rise: on a screen 1920 high the centre must be
    // below 1810 - 300 - 60 = 1450.
    if (positionY() + kRise + contentSize().height * scaleY() / 2 < top) {
        jumpUp();
    }
    const float r1 = fraction();
    const float r2 = fraction();
    const float fall = VKMathUtil::getInstance()->getFallDuration(kRise, kRiseTime, 2 * kRise);
    // A first draw of 0.45 or more waits 0.25 to 0.5 seconds, for example 0.375 when r2 is 0.5.
    // That outlasts the rise but can end during the fall, so the next jump starts higher up.
    const float wait =
        r1 >= kQuickChance ? kRiseTime + kRiseTime * r2 : 2 * kRiseTime + (fall - kRiseTime) * r2;
    scheduleOnce(&BAEnemySprite::jumpAutoDealy, wait);
}

void BAEnemySprite::jumpAutoDealy(float) {
    scheduleOnce(&BAEnemySprite::startJumpAuto, kRetryDelay);
}

engine::Vec2 BAEnemySprite::addBullet(BABulletSprite*& bullet, float speed) {
    bulletSpeed_ = speed;
    bullet = BABulletSprite::create(false);
    engine::Node* bullets = BattleGameLayerBase::instance->getBulletParent();
    bullets->addChild(bullet);
    return bullets->convertToLocal(parent()->convertToWorld(position()) - engine::Vec2{kMuzzle, 0});
}

void BAEnemySprite::shootBullet(float speed) {
    BABulletSprite* bullet = nullptr;
    const engine::Vec2 from = addBullet(bullet, speed);
    bullet->shoot(from, std::numbers::pi_v<float>, speed);
}

void BAEnemySprite::shootCurve(float speed) {
    BABulletSprite* bullet = nullptr;
    const engine::Vec2 from = addBullet(bullet, speed);
    const BALeadSprite* lead = BattleGameLayerBase::instance->getLeadSprite();
    const engine::Vec2 target =
        bullet->parent()->convertToLocal(lead->parent()->convertToWorld(lead->position()));
    const float reach = engine::director().visibleSize().height;
    const engine::Vec2 end = from + (target - from).normalized() * reach;
    bullet->setPosition(from);
    bullet->setRotation(180);
    bullet->run(
        engine::sequence(engine::bezierTo(reach / speed, from - engine::Vec2{reach / 3, 0}, target, end),
                         engine::removeSelf()));
}

void BAEnemySprite::runDead() {
    // Two bombs may strike before the removal runs, and a second pass would report the same death
    // to the group again.
    if (dead_) {
        return;
    }
    dead_ = true;
    scheduleOnce(&BAEnemySprite::removeEnemySprite, kRemoveDelay);
}

void BAEnemySprite::removeEnemySprite(float) {
    // The group's Ref keeps this object alive once the parent lets go. removeEnemy drops that Ref,
    // so no member may be touched after it.
    removeFromParent();
    BattleGameLayerBase::instance->getEnemyGroup()->removeEnemy(this);
}
