// A figure stuck in the AA2 disc: a node on the disc's rim, turned to point away from the
// centre, holding the figure's pin at its origin. Blinking it blinks the figure.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class AA2RoleSprite;

class AA2HoopNode : public GLNode {
public:
    static AA2HoopNode* create() { return engine::create<AA2HoopNode>(); }
    bool init();

    virtual AA2RoleSprite* getHandSprite() const { return hand_; }
    /// Whether the head of the queue overlaps this figure.
    bool isCrashed(AA2RoleSprite* head) const;

private:
    AA2RoleSprite* hand_ = nullptr;  // a child of the node
};
