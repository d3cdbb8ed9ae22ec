// A lane's row of boxes on its ground strip: three boxes that are moved one gap beyond
// the last whenever they leave the screen, and that score a point as the runner passes them.
#pragma once

#include "engine/scene/Node.h"

class GLSPrite;
class OJStickNode;

class OJStickNodeLine : public engine::Node {
public:
    static OJStickNodeLine* createWithDirection(bool rightToLeft) {
        return engine::create<OJStickNodeLine>(rightToLeft);
    }
    using Node::init;
    bool init(bool rightToLeft);

    virtual bool getRightToLeft() const { return rightToLeft_; }

    void initSticks(bool firstLane);
    void generateNewStick(int index, bool firstLane);
    void resetPosition(OJStickNode* box, int index);
    /// The box's left-to-right gap for a draw of the random source: [W/2, W).
    static float gapFor(long draw, float width);
    /// A new box of the lane's kind, and where the first one stands and the next follows.
    virtual OJStickNode* createStick(bool firstLane);
    virtual float firstBoxX(float width) const { return width; }
    virtual float gap(long draw, float width) const { return gapFor(draw, width); }
    engine::Node* getHolder() const { return holder_; }
    /// Set by the lane: the runner whose left edge counts the passed boxes.
    void setRunner(GLSPrite* runner) { runner_ = runner; }

    void update(float dt) override;

    static constexpr int kBoxCount = 3;

protected:
    float speed_ = 600;  // stored, read by nothing

private:
    void checkBox(OJStickNode* box, int index);

    bool rightToLeft_ = true;
    engine::Node* holder_ = nullptr;  // a child of the line
    GLSPrite* runner_ = nullptr;      // a child of the lane
};
