/*
 * Builds the ring and its four runners, then waits for the guide's callback to call startRun. From
 * there the track actions move the runners, their entry functions call back into the layer at each
 * half circle, and checkCollision runs every frame. A tap swaps the player's lane. After stop,
 * continueGame replaces the runners and starts again on the same ring.
 */
#include "Classes/scene/CrashCar/CrashCarGameLayer.h"

#include <cmath>
#include <numbers>

#include "Classes/MusicManager.h"
#include "Classes/scene/CrashCar/CCCarSprite.h"
#include "Classes/scene/CrashCar/CCTrackNodes.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using engine::Vec2;

CrashCarGameLayer* CrashCarGameLayer::instance = nullptr;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFacing = 70;  // degrees between a runner's heading and its rotation

}  // namespace

CrashCarGameLayer::~CrashCarGameLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool CrashCarGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    info_ = CarInfo::forCanvas(engine::director().visibleSize());
    addChild(CCTrackNodes::create(info_));
    initData();
    initCars();
    addScoreNode();
    addGuideLayer([this] { startRun(); }, true);
    return true;
}

void CrashCarGameLayer::initData() {
    // Also called by continueGame, so a continued round starts its counts afresh and accepts taps
    // again.
    wave = -1;
    entryCount = 0;
    carsLinkType = 0;
    stopped = false;
}

void CrashCarGameLayer::initCars() {
    player_ = CCCarSprite::create(CCCarSprite::Player, info_);
    addChild(player_);
    for (int i = 0; i < kEnemyCount; ++i) {
        CCCarSprite* enemy = CCCarSprite::create(CCCarSprite::Enemy, info_);
        // The tags run 10, 11, 12, so the last enemy is the pacer.
        enemy->setTag(kFirstEnemyTag + i);
        enemy->setFlippedY(true);
        addChild(enemy);
        enemies_[size_t(i)] = enemy;
    }
    resetCarsData();
}

void CrashCarGameLayer::resetCarsData() {
    const float r = info_.outerRadius;
    auto place = [this](CCCarSprite* car, float angle, bool enemy) {
        TrackPlace at = getTrackPositionWithAngle(angle, enemy);
        car->setPosition(at.position);
        car->setRotation(at.rotation);
        car->setStartAngle(angle);
    };
    // An arc length over the radius is an angle. At a width of 1080, r is 502.5: the player stands
    // 150 / 502.5 = 0.30 rad clockwise of the top, and the enemies 0.24 rad apart from the top
    // anticlockwise. They run anticlockwise, so the pacer leads.
    place(player_, kPi / 2 - kPlayerLead / r, false);
    for (int i = 0; i < kEnemyCount; ++i) {
        place(enemies_[size_t(i)], kPi / 2 + kEnemySpacing * float(i) / r, true);
    }
}

CrashCarGameLayer::TrackPlace CrashCarGameLayer::getTrackPositionWithAngle(float a, bool enemy) const {
    const Vec2 centre{info_.centre};
    // Must agree with the rotation in placeOnArc, or a runner would jerk round at its first
    // update. At the top the player gets -90 + 70 = -20 degrees and an enemy -160.
    return {centre + Vec2{std::cos(a), std::sin(a)} * info_.outerRadius,
            -a * 180 / kPi + (enemy ? -kFacing : kFacing)};
}

void CrashCarGameLayer::startRun() {
    startRunForPlayerCar();
    startRunForEnemyCars();
    schedule(&CrashCarGameLayer::checkCollision, 0);  // once a frame
    getGameSpeedController()->startChangeSpeed(kTopTimeScale, kRampSeconds, true, nullptr);
}

void CrashCarGameLayer::startRunForPlayerCar() {
    player_->runAnim();
    player_->runCircle({}, {});
}

void CrashCarGameLayer::startRunForEnemyCars() {
    // The casts hold because each track action runs on the enemy sprite itself. For the pacer,
    // onEnemyEntry is called before retime.
    TrackEntry onEntry = [this](engine::Node* node) { onEnemyEntry(static_cast<CCCarSprite*>(node)); };
    TrackEntry onPacer = [this](engine::Node* node) { retime(static_cast<CCCarSprite*>(node)); };
    for (CCCarSprite* enemy : enemies_) {
        enemy->runAnim();
        enemy->runCircle(onEntry, enemy->tag() == kPacerTag ? onPacer : TrackEntry{});
    }
}

bool CrashCarGameLayer::eventTouchBegan(engine::Touch&) {
    if (stopped) {
        return false;
    }
    // This call moves the runner's radius; the next one only records the lane.
    player_->changeTrackAction();
    player_->shouldChangeTrack(true);
    MusicManager::getInstance()->playEffect(EffectType::Power);
    return false;
}

void CrashCarGameLayer::stop() {
    // Ends the running animation as well as the track.
    player_->stopAllActions();
    for (CCCarSprite* enemy : enemies_) {
        enemy->stopAllActions();
    }
    unscheduleAllCallbacks();
    getGameSpeedController()->setPaused(true);
    stopped = true;
}

void CrashCarGameLayer::continueGame() {
    GameLayerBase::continueGame();
    // The old runners must leave first: initCars overwrites the pointers, and they would otherwise
    // stay on the layer.
    player_->removeFromParent();
    for (CCCarSprite* enemy : enemies_) {
        enemy->removeFromParent();
    }
    initData();
    initCars();
    startRun();
    // Undoes the pause that stop put on the speed ramp.
    getGameSpeedController()->setPaused(false);
}
