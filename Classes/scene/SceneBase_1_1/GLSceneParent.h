// The parent of a game's world: it can hold a tied sprite at a fixed place on screen while
// the world moves, slide at a constant velocity or glide by an offset.
#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

class GLSceneParent : public engine::Node {
public:
    static GLSceneParent* create() { return engine::create<GLSceneParent>(); }
    virtual bool init();

    virtual engine::Vec2 getRecordLastPosition() const { return recordPosition_; }
    virtual void setRecordLastPosition(engine::Vec2 position) { recordPosition_ = position; }
    /// Moves the world so that the tied sprite stays at its screen x.
    void update(float dt) override;

    void tieRoleSprite(engine::Sprite* sprite, float screenX);
    void untieRoleSprite();
    void runWithVelcoity(engine::Vec2 velocity);
    void moveWithPoint(float duration, engine::Vec2 offset, std::function<void()> done);
    void stopRun();
    void recordPosition();
    void recoverToRecordPosition();

private:
    engine::Vec2 recordPosition_;
    engine::Ref<engine::Sprite> tied_;  // in the world below this node
    float screenX_ = 0;
};
