// One Relay obstacle: a wall of bricks from the ground to the top of the window with a way
// through it. Its origin stands on the ground's top edge; its content rectangle gives its
// extent to the right. It tells when the runner starts to cross it and when it has passed.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLNode.h"

class RGBrickSprite;

/// The kinds of obstacle.
enum class RGBricksType : int {
    None = 0,
    Node = 1,
    NodeUpdown = 2,
    DoubleUpdown = 3,
    Ferris = 4,
    CenterUD = 5,
    CircleTO = 6,
    ParLines = 7,
    Bow = 8,
};

class RGBricksBaseNode : public GLNode {
public:
    static constexpr float kPassMargin = 100;  // beyond the content's right edge

    using GLNode::init;
    bool init();

    virtual void resetStataus();
    virtual bool getPassed() const { return passed_; }
    virtual float getPreWorldPositionX() const { return preWorldX_; }
    virtual engine::Rect getContentRect() const { return contentRect_; }
    virtual bool getVisiting() const { return visiting_; }
    virtual void setVisiting(bool visiting) { visiting_ = visiting; }
    virtual RGBricksType getBricksType() const { return type_; }
    virtual void setBricksType(RGBricksType type) { type_ = type; }

    void addBrickBatchNode(engine::Node* parent);
    /// Removes every brick of the list, then the obstacle itself.
    void removeAllBricks();
    /// True once, when the jumping runner's front reaches the obstacle.
    bool checkStartPass();
    /// True once, when the runner's back is past the obstacle's right end.
    bool checkPassed();

    const std::vector<RGBrickSprite*>& getBricks() const { return bricks_; }

protected:
    /// A brick of the list, added to the batch (or to `parent`).
    RGBrickSprite* addBrick(RGBrickSprite* brick, engine::Node* parent = nullptr);
    void setContentRect(engine::Rect rect) { contentRect_ = rect; }
    engine::Node* getBatch() const { return batch_; }

private:
    bool passed_ = false, startPass_ = false, visiting_ = false;
    RGBricksType type_ = RGBricksType::None;
    float preWorldX_ = 0;
    engine::Rect contentRect_;
    std::vector<RGBrickSprite*> bricks_;  // children of the batch or of inner nodes
    engine::Node* batch_ = nullptr;
};
