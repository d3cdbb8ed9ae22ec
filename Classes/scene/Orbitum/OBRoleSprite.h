// A figure that runs round an Orbitum ring, the hero or a tool: it circles the screen's
// centre, follows its ring's radius as the ring shrinks, and is swallowed by the centre
// with its ring.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "engine/core/Object.h"

class OBCircleSprite;

class OBRoleSprite : public GLRoleSprite {
public:
    static constexpr float kSwallowTime = 0.2f;
    static constexpr float kSwallowScale = 0.01f;
    static constexpr float kStartRadius = 500;

    ~OBRoleSprite() override;
    /// No ring, the given rotation offset, alive, updated every frame, and listening for
    /// swallowed rings.
    void initRole(float rotationOffset);

    virtual void eventCircleSpriteDisappear(engine::Object* ring);
    virtual void disappearToCenter();
    virtual OBCircleSprite* getTieCircleSprite() const { return ring_; }
    virtual bool getDead() const { return dead_; }

    /// Round the centre at `anglePerSecond` degrees a second from `startAngle` (radians,
    /// counter-clockwise from the right), for ever under the move tag.
    void startRunCircle(float anglePerSecond, float startAngle);
    void tieCircleSprite(OBCircleSprite* ring) { ring_ = ring; }
    void adjustCircleRadius();
    void update(float dt) override;

    VKCircleVarBy* getCircleAction() const { return circling_.get(); }
    float getRotationOffset() const { return rotationOffset_; }
    void setRotationOffset(float offset) { rotationOffset_ = offset; }

protected:
    void setDead(bool dead) { dead_ = dead; }
    static engine::Vec2 centre();

private:
    OBCircleSprite* ring_ = nullptr;  // one of the ring node's children
    engine::Ref<VKCircleVarBy> circling_;
    float rotationOffset_ = 90;
    bool dead_ = false;
};
