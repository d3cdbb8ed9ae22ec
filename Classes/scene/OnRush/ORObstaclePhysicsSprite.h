// One deadly part of an OnRush obstacle: whatever it touches of the runner kills it.
#pragma once

#include <string>

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLPhysics.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

class ORObstaclePhysicsSprite : public GLSPrite, public GLPhysics {
public:
    /// The node tag of every deadly part.
    static constexpr int kPartTag = 2;

    static ORObstaclePhysicsSprite* create(const std::string& picture) {
        return engine::create<ORObstaclePhysicsSprite>(picture);
    }
    using GLSPrite::init;

    void collisionActivate(engine::Node* other) override;
    virtual float getHitOffsetX() const { return hitOffsetX_; }
    virtual void setHitOffsetX(float offset) { hitOffsetX_ = offset; }
    virtual float getHitJumpHeight() const { return hitJumpHeight_; }
    virtual void setHitJumpHeight(float height) { hitJumpHeight_ = height; }
    virtual int getEffectType() const { return effectType_; }
    virtual void setEffectType(int type) { effectType_ = type; }

    /// Bodies of the part's own unscaled size, with the touchable masks and the part tag.
    void tieBox(engine::Size size);
    void tieCircle(float radius);
    void tiePolygon(const engine::Vec2* points, int count);

private:
    float hitOffsetX_ = 0;
    float hitJumpHeight_ = 0;
    int effectType_ = int(EffectType::Bump01);
};
