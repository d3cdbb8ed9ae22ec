// The AA2 disc: a hand-drawn ring that turns with its stuck figures, and the level number at
// its centre, which does not turn. It judges each throw: a figure that lands closer to
// another than one figure's width, measured at the figures' tips, clashes.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class VKLabel;

class AA2CircleNode : public GLNode {
public:
    static AA2CircleNode* create() { return engine::create<AA2CircleNode>(); }
    bool init();

    static constexpr float kRadius = 105;      // the drawn ring
    static constexpr float kHoopRadius = 100;  // where the figures' pins stick
    static constexpr float kTipRadius = 370;   // where the figures end

    /// Lays out the current level: turning, with its preset figures; slides in if animated.
    void startNewTurn(bool animated);
    /// Leaves through the top, then the next level starts.
    void endCurTurn();
    void stopRotation();
    void runCircleAction(engine::Node* node, float speed, bool constant, int direction);
    /// A figure at that angle of the holder, counter-clockwise from its x axis, in degrees.
    void addHoopWithDegree(float degrees);
    /// Sticks the thrown figure at the bottom of the disc; false when it clashes.
    bool addNewHoop();

    GLNode* getHolder() const { return holder_; }
    engine::Node* getOutline() const { return outline_; }
    VKLabel* getLabel() const { return label_; }

private:
    engine::Node* outline_ = nullptr;  // children of the disc
    VKLabel* label_ = nullptr;
    GLNode* holder_ = nullptr;
};
