/*
 * Walks an enemy from four tiles out to the hero in four hops, with two timers running beside the
 * hops. The first makes it open to a strike, the second ends the walk by knocking the hero away. A
 * strike in between calls hitOut, whose flight stops hops and timers alike, so a struck enemy
 * never reaches walkEnd. The jump methods both place the sprite and build its hops, so startWalk
 * calls one before it records the start point.
 */
#include "Classes/scene/Kungfu/KFEnemySprite.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "Classes/scene/Kungfu/KFRoleSprite.h"
#include "Classes/scene/Kungfu/KungfuGameLayer.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kEnemyHeight = 100;
constexpr int kHops = 4;
constexpr float kHopPause = 0.4f;
constexpr float kFadeIn = 0.1f, kFadeOut = 0.2f;
constexpr float kSideHopHeight = 100;
constexpr float kSideHopTime = 0.1f;
constexpr float kKnockReach = 0.65f, kStruckReach = 0.5f;

Size window() {
    return director().visibleSize();
}

float tile() {
    return window().width / 7;
}

Vec2 centre() {
    return {window().width / 2, window().height / 2};
}

Vec2 unit(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

float angleOf(Vec2 v) {
    return std::atan2(v.y, v.x);
}

/// Four copies of one hop, each followed by the pause on its tile.
FiniteTimeAction* fourHops(const std::function<FiniteTimeAction*()>& hop) {
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < kHops; ++i) {
        // The maker is called for each hop so that the sequence holds four separate actions, not
        // one action four times.
        steps.push_back(hop());
        steps.push_back(delay(kHopPause));
    }
    return sequence(steps);
}

FiniteTimeAction* varMove(float duration, Vec2 offset, VarType type) {
    return VKMoveVarBy::create(duration, offset, type);
}

}  // namespace

KFEnemySprite* KFEnemySprite::createWithDirection(GLDirection direction) {
    auto* enemy = new KFEnemySprite();
    if (!enemy->initWithDirection(direction)) {
        delete enemy;
        return nullptr;
    }
    // The caller gets no reference of its own, so the enemy must be given a parent to stay alive.
    enemy->autorelease();
    return enemy;
}

bool KFEnemySprite::initWithDirection(GLDirection direction) {
    if (!GLSPrite::init("monster_up.png")) {
        return false;
    }
    // Needs the loaded frame's height, so it follows the base init. The enemy is 100 units high on
    // a window 1080 wide and about 67 on one 720 wide.
    setScale(kEnemyHeight * window().width / 1080 / contentSize().height);
    KFRoleSprite::init();
    direction_ = direction;
    closer_ = false;
    // The hero is drawn at 2. An enemy moving down comes from above and passes behind the hero,
    // the others in front.
    setGlobalZ(direction == GLDirection::Down ? 1 : 3);
    return true;
}

void KFEnemySprite::startWalk() {
    FiniteTimeAction* hops = nullptr;
    switch (direction_) {
        case GLDirection::Right:
            setFrame("monster_right.png");
            hops = jumpRight();
            break;
        case GLDirection::Left:
            setFrame("monster_right.png");
            setFlippedX(true);
            hops = jumpLeft();
            break;
        case GLDirection::Down:
            setFrame("monster_down.png");
            hops = jumpDown();
            break;
        default:
            setFrame("monster_up.png");
            hops = jumpUp();
            break;
    }
    // walkEnd and hitOut take their headings from this point, so it is read only after the jump
    // method has placed the enemy.
    startPoint_ = position();
    setOpacity(0);
    run(fadeIn(kFadeIn));
    runJumpAction(hops);
}

FiniteTimeAction* KFEnemySprite::jumpRight() {
    // The direction is that of travel, so this enemy starts on the left. On a window 700 wide it
    // starts at x -50 and lands at 50, 150, 250 and 350, the centre.
    setPosition(centre() - Vec2{4 * tile(), 0});
    return fourHops([] { return jumpBy(kSideHopTime, {tile(), 0}, kSideHopHeight, 1); });
}

FiniteTimeAction* KFEnemySprite::jumpLeft() {
    setPosition(centre() + Vec2{4 * tile(), 0});
    return fourHops([] { return jumpBy(kSideHopTime, {-tile(), 0}, kSideHopHeight, 1); });
}

FiniteTimeAction* KFEnemySprite::jumpUp() {
    setPosition(centre() - Vec2{0, 4 * tile()});
    return fourHops([] {
        // The extra 100 up is taken back by the second move, so the hop gains exactly one tile in
        // 0.1 seconds, as long as a sideways hop.
        return sequence(varMove(0.06f, {0, tile() + 100}, VarType::Decelerate),
                        varMove(0.04f, {0, -100}, VarType::Accelerate));
    });
}

FiniteTimeAction* KFEnemySprite::jumpDown() {
    setPosition(centre() + Vec2{0, 4 * tile()});
    return fourHops([] {
        return sequence(varMove(0.04f, {0, 50}, VarType::Decelerate),
                        varMove(0.06f, {0, -tile() - 50}, VarType::Accelerate));
    });
}

void KFEnemySprite::runJumpAction(FiniteTimeAction* hops) {
    run(sequence(hops, fadeOut(kFadeOut)));
    // A hop and its pause take 0.5 seconds, so the third hop lands at 1.1, when this timer fires.
    // The fourth runs from 1.5 to 1.6, and walkEnd comes at 1.58, just before it lands.
    scheduleOnce(
        "enableCloserDelay", [this](float) { closer_ = true; }, kCloserDelay);
    scheduleOnce(
        "walkEndDelay", [this](float) { walkEnd(); }, kWalkEndDelay);
}

void KFEnemySprite::walkEnd() {
    KungfuGameLayer* layer = KungfuGameLayer::instance;
    KFPlayerSprite* player = layer->getPlayerSprite();
    if (player->getGLStatus() == 0) {
        return;
    }
    float heading = angleOf(position() - startPoint_);
    // The flight goes first because it stops all actions and callbacks on the hero, and would also
    // stop any that dead() had started.
    player->flyBezierToTarget(player->position() + unit(heading) * (kKnockReach * window().height), {});
    player->dead();
    layer->stopGame();
}

void KFEnemySprite::hitOut() {
    // The random value from 0 to 1 becomes -1 to 1 times 45 degrees; 0.75 gives a turn of 22.5
    // degrees.
    float spread = float(drand48() * 2 - 1) * kPi / 4;
    float heading = angleOf(startPoint_ - position()) + spread;
    flyBezierToTarget(position() + unit(heading) * (kStruckReach * window().height),
                      [this] { removeFromParent(); });
}
