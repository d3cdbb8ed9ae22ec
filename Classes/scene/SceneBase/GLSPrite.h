// A sprite of a mini-game: scale factors that size its physics, a status word and a physics
// tag that each game gives a meaning, world-space measures and physics helpers that can also
// add shapes to its body. Bodies tied to a sprite are static: only its node's actions move it.
#pragma once

#include <string>
#include <vector>

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/scene/Sprite.h"

namespace engine {
class PhysicsBody;
}

class GLSPrite : public engine::Sprite {
public:
    using GLStatus = int;

    /// A sprite of no picture.
    static GLSPrite* create() { return engine::create<GLSPrite>(); }
    static GLSPrite* create(const std::string& file) { return engine::create<GLSPrite>(file); }
    static GLSPrite* createWithSpriteFrame(engine::SpriteFrame* frame) {
        return engine::create<GLSPrite>(frame);
    }
    using Sprite::init;
    bool init(engine::SpriteFrame* frame) { return initWithFrame(frame); }

    /// The unscaled fact size placed by the anchor around the world position; the flag is
    /// accepted for symmetry with GLNode and changes nothing.
    virtual engine::Rect getWorldBoundBox(bool worldScale) const;
    virtual engine::Size getFactSize(bool worldScale) const;
    /// Per axis, a set flag puts the box on the far side of the anchor.
    virtual engine::Rect getWorldBoundBox(bool flipX, bool flipY) const;
    virtual float getScaleFactorX() const { return scaleFactorX; }
    virtual void setScaleFactorX(float factor) { scaleFactorX = factor; }
    virtual float getScaleFactorY() const { return scaleFactorY; }
    virtual void setScaleFactorY(float factor) { scaleFactorY = factor; }
    virtual GLStatus getGLStatus() const { return glStatus; }
    virtual void setGLStatus(GLStatus status) { glStatus = status; }
    virtual int getPhysicsTag() const { return physicsTag; }
    virtual void setPhysicsTag(int tag) { physicsTag = tag; }

    /// Content size x scale factor, unscaled: what most sprites give the physics helpers.
    engine::Size getPhysicsSizeWithScaleFactor() const;
    engine::Vec2 getWorldPosition() const { return worldPosition(); }
    engine::Vec2 getCenterWorldPosition() const;
    float getFactScale() const;

    void removePhysicsBody() { setPhysicsBody(nullptr); }
    void setBodyInfo(engine::PhysicsBody* body, GLBitmask bitmask);
    /// With `addShape` each adds one more shape to the existing body and leaves tag and masks.
    void tiePhysicsCircle(GLBitmask bitmask, int tag, float radius, bool addShape);
    void tiePhysicsBox(GLBitmask bitmask, int tag, engine::Size size, bool addShape);
    void tiePhysicsPolygon(GLBitmask bitmask, int tag, const engine::Vec2* points, int count, bool addShape,
                           bool solid);
    /// The points as one text of integers: "x1,y1,x2,y2,...".
    void tiePhysicsPolygon(GLBitmask bitmask, int tag, const std::string& points, bool addShape, bool solid);

private:
    void tie(GLBitmask bitmask, int tag, engine::PhysicsBody* body);
    engine::Vec2 boxOrigin(bool farX, bool farY) const;

    float scaleFactorX = 1, scaleFactorY = 1;
    GLStatus glStatus = 0;
    int physicsTag = 0;
};
