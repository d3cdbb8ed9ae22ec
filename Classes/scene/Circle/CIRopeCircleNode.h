// One hoop of the Circle game: an upright oval ring of two halves, hung on a rope from above
// the window and tied by another down to the ground. While it is the target, it tests every
// frame whether the hero reaches it through its opening.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class CIRopeCircleNode : public engine::Node {
public:
    static CIRopeCircleNode* create(engine::Vec2 centre, float size) {
        return engine::create<CIRopeCircleNode>(centre, size);
    }
    /// The centre is where the hoop stands in the world; the node is placed there by its parent.
    bool init(engine::Vec2 centre, float size);

    /// The near half, which the hero passes behind.
    virtual engine::Sprite* getRightCircle() const { return front_; }

    engine::Vec2 getCentre() const { return centre_; }
    float getSize() const { return size_; }
    void startCheckCollection();
    void stopCheckCollection();
    void checkCollection(float dt);
    /// A red line of width 2 between two points of the hoop, for looking at the test.
    void drawLine(engine::Vec2 from, engine::Vec2 to);

private:
    void addRope(engine::Vec2 anchor, engine::Vec2 at, float length, float scaleX);

    engine::Vec2 centre_;
    float size_ = 0;
    engine::Sprite* front_ = nullptr;  // a child of this node or, while tested, of the front parent
};
