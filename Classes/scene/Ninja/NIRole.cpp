/*
 * Moves the hero up and down only, since the platforms do the travelling. jump runs a path that
 * ends in jumpover unless a landing calls stopjump or a new jump replaces it. The ways to die pass
 * through willdie, which stops the platforms and the hero's actions before anything else is
 * started. The code reaches the game through NinjaGameLayer::instance, which must be set by then.
 */
#include "Classes/scene/Ninja/NIRole.h"

#include <string>
#include <vector>

#include "Classes/MusicManager.h"
#include "Classes/scene/Ninja/NinjaGameLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/ScreenText.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

using engine::Vec2;

namespace {

constexpr float kBottomShare = 0.35f;  // of the window's height
constexpr float kPopSize = 40;
constexpr float kPopGap = 5;
constexpr float kPopRise = 100;
constexpr float kPopTime = 0.5f;
constexpr float kMissOverDelay = 1.0f;

// Offsets from where the jump starts, on a parabola through that start. A real jump begins 162
// before the apex: it is 150 up at a = 162, level again at 324 and 3600 below at 972. A plain fall
// begins at the apex and only sinks.
std::vector<Vec2> jumpPath(bool real) {
    std::vector<Vec2> points;
    for (int k = 1; k <= NIRole::kPathPoints; ++k) {
        const float a = float(k) * NIRole::kPathLength / float(NIRole::kPathPoints);
        const float from = real ? a - NIRole::kRiseAt : a;
        points.push_back({0, -NIRole::kCurve * from * from + (real ? NIRole::kRise : 0)});
    }
    return points;
}

}  // namespace

bool NIRole::init() {
    if (!GLRoleSprite::init(AnimType::Walk, kHeight, 5)) {
        return false;
    }
    initRunner(kHeroRank);
    setPositionX(kX);
    setPositionYWithBottomY(kBottomShare * engine::director().visibleSize().height);
    return true;
}

// Takes the height of the feet, while the position is the body's middle, 60 higher.
void NIRole::setPositionYWithBottomY(float bottom) {
    bottomY_ = bottom;
    setPositionY(bottom + kHeight / 2);
}

void NIRole::runRun() {
    glRunRunAnim();
}

void NIRole::runJump() {
    runJumpRotate();
}

// A touch in the air starts a new rise from wherever the hero is.
void NIRole::jump(bool real) {
    // Running off a platform counts as the first jump, which leaves two touches in the air.
    if (missEnemy_ || jumpCount_ >= kMaxJumps) {
        return;
    }
    if (++jumpCount_ == 1) {
        runJump();
        signJumpingDelay();
    }
    MusicManager::getInstance()->playEffect(EffectType::Jump01);
    // Drops the old path together with the jumpover waiting at its end, so that only the newest
    // path can end the round.
    stopActionByTag(kMoveTag);
    auto* path = engine::splineBy(kPathTime, jumpPath(real), 0);
    run(engine::sequence(path, engine::call([this] { jumpover(); })), kMoveTag);
}

void NIRole::signJumpingDelay() {
    jumping_ = true;
}

// Ends the path but leaves the height alone; the platform sets the hero on its top right after.
void NIRole::stopjump() {
    stopActionByTag(kMoveTag);
    jumpCount_ = 0;
    runRun();
    jumping_ = false;
}

void NIRole::willdie() {
    dead_ = true;
    NinjaGameLayer::instance->stopsticks();
    jumping_ = false;
    // Also cancels the pending jumpover. A fall has to be started after this call, or it would be
    // stopped too.
    stopAllActions();
}

void NIRole::dropDown() {
    dropToBottom(-contentSize().height * scaleY(), true, nullptr, true);
}

void NIRole::drop() {
    willdie();
    dropDown();
}

void NIRole::crash() {
    willdie();
    NinjaGameLayer::instance->pauseGame();
    dropDown();
}

void NIRole::miss() {
    willdie();
    MusicManager::getInstance()->playEffect(EffectType::LaFast);
    shark();
    NinjaGameLayer::instance->pauseGame();
    // The delay leaves the blinking hero and enemy in view for a second.
    NinjaGameLayer::instance->gameOver(kMissOverDelay);
}

// Dies first, so that the platforms, which check every frame, end the round only once.
void NIRole::jumpover() {
    if (dead_) {
        return;
    }
    willdie();
    MusicManager::getInstance()->playEffect(EffectType::LaDrop);
    NinjaGameLayer::instance->pauseGame();
    NinjaGameLayer::instance->gameOver(0);
}

void NIRole::addScore(int n, Vec2 point) {
    NinjaGameLayer::instance->getScoreNode()->addScore(n, false);
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) {
        return;
    }
    // The label hangs on the scene, not on the platform, so it rises in place while the row
    // scrolls; it removes itself after half a second.
    engine::Label* label = createScreenText("+ " + std::to_string(n), kPopSize);
    label->setColor({0, 0, 0});
    label->setPosition(point.x, point.y + label->contentSize().height / 2 + kPopGap);
    scene->addChild(label);
    label->run(
        engine::sequence(engine::spawn(engine::moveBy(kPopTime, {0, kPopRise}), engine::fadeOut(kPopTime)),
                         engine::removeSelf()));
}

int NIRole::getType() const {
    return s_vRanks[size_t(getRank() - 1)];
}
