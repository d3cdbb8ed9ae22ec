/*
 * Moves the world node in two ways: by actions, of which a new one first stops those running, and
 * by a per-frame correction that holds a tied sprite at a screen x. Tying starts the frame updates
 * and untying stops them.
 */
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "engine/core/Log.h"

using engine::Vec2;

bool GLSceneParent::init() {
    recordPosition_ = {};
    tied_.reset();
    return true;
}

void GLSceneParent::update(float) {
    if (!engine::check(tied_ != nullptr, "update")) {
        return;
    }
    engine::Node* holder = tied_->parent();
    float worldX = holder ? holder->convertToWorld(tied_->position()).x : tied_->positionX();
    // Moves the world against the sprite's drift: at world x 500 with a screen x of 300, this node
    // goes 200 to the left.
    setPositionX(positionX() - (worldX - screenX_));
}

void GLSceneParent::tieRoleSprite(engine::Sprite* sprite, float screenX) {
    tied_ = sprite;
    screenX_ = screenX;
    scheduleUpdate();
}

void GLSceneParent::untieRoleSprite() {
    // The sprite stays referenced until init or another tie replaces it.
    unscheduleUpdate();
}

void GLSceneParent::runWithVelcoity(Vec2 velocity) {
    stopAllActions();
    run(engine::repeatForever(engine::moveBy(1, velocity)));
}

void GLSceneParent::moveWithPoint(float duration, Vec2 offset, std::function<void()> done) {
    stopAllActions();
    engine::FiniteTimeAction* glide = engine::moveBy(duration, offset);
    run(done ? engine::sequence(glide, engine::call(std::move(done))) : glide);
}

void GLSceneParent::stopRun() {
    stopAllActions();
}

void GLSceneParent::recordPosition() {
    recordPosition_ = position();
}

void GLSceneParent::recoverToRecordPosition() {
    setPosition(recordPosition_);
}
