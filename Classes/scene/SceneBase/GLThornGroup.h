// A pair of thorns, one hanging from the top and one standing on the bottom, placed by the
// group but living in two sprite batches; the pair can close into a door and open again.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"
#include "Classes/scene/SceneBase/GLThornSprite.h"

namespace engine {
class SpriteBatchNode;
}

class GLThornGroup : public GLNode {
public:
    static GLThornGroup* create(engine::SpriteBatchNode* top, engine::SpriteBatchNode* bottom) {
        return engine::create<GLThornGroup>(top, bottom);
    }
    virtual bool init(engine::SpriteBatchNode* top, engine::SpriteBatchNode* bottom);
    virtual GLThornSprite* getThornTop() const { return top_; }
    virtual GLThornSprite* getThornBottom() const { return bottom_; }
    /// Shown, with live bodies, only while the group is on screen or just right of it.
    void update(float dt) override;

    void setThornsPosition(float topLength, float bottomLength);
    /// Back to two short thorns.
    void refresh();
    void extendToDoor();
    void openDoor();

    static constexpr float kDoorGap = 150;  // half the opening of a closed door
    static constexpr float kOpenDistance = 650;

private:
    engine::Ref<GLThornSprite> top_, bottom_;
};
