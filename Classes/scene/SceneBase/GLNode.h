// A node of a mini-game: scale factors that size its physics and its fact size, world-space
// measures, physics helpers, and an opacity that passes to its direct children. Bodies tied
// to a node are dynamic, without gravity.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/scene/Node.h"

namespace engine {
class PhysicsBody;
}

class GLNode : public engine::Node {
public:
    static GLNode* create() { return engine::create<GLNode>(); }
    bool init() { return true; }

    virtual float getScaleFactorX() const { return scaleFactorX; }
    virtual void setScaleFactorX(float factor) { scaleFactorX = factor; }
    virtual float getScaleFactorY() const { return scaleFactorY; }
    virtual void setScaleFactorY(float factor) { scaleFactorY = factor; }

    engine::Vec2 getWorldPosition() const { return worldPosition(); }
    engine::Size getFactSize(bool worldScale) const;
    /// The fact size centred on the world position, whatever the anchor.
    engine::Rect getWorldBoundBox(bool worldScale) const;

    void removePhysicsBody() { setPhysicsBody(nullptr); }
    void setBodyInfo(engine::PhysicsBody* body, GLBitmask bitmask);
    void tiePhysicsCircle(GLBitmask bitmask, int tag, float radius);
    void tiePhysicsBox(GLBitmask bitmask, int tag, engine::Size size);
    /// A solid polygon, or a closed hollow outline when not `solid`.
    void tiePhysicsPolygon(GLBitmask bitmask, int tag, const engine::Vec2* points, int count, bool solid);

    /// Also gives every direct child the same opacity, through its own setter.
    void setOpacity(uint8_t opacity) override;

private:
    void tie(GLBitmask bitmask, int tag, engine::PhysicsBody* body);

    float scaleFactorX = 1, scaleFactorY = 1;
};
