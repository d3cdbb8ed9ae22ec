// A pair of sticks, one hanging from the top and one standing on the ground, whose opening
// slides up and down without end. It scores once when the hero has jumped through it and
// removes itself well past the left edge.
#pragma once

#include "engine/scene/Node.h"

class JFStickNode : public engine::Node {
public:
    static JFStickNode* create() { return engine::create<JFStickNode>(); }
    bool init();

    static constexpr double kGroundShare = 0.35;  // of the canvas height, below the ground line
    static constexpr float kSpeed = 200;          // of the opening, units per second
    static constexpr float kHalfWidth = 73;
    static constexpr float kHeroHalfWidth = 42.5f;  // the hero's width for scoring, halved

    /// The opening and the two visible lengths, from the play height above the ground.
    struct Opening {
        double gap, upper, lower;
    };
    static Opening makeOpening(double playHeight, long draw);

    void generateSticks();
    void update(float dt) override;

    engine::Node* getInnerNode() const { return inner_; }
    const Opening& getOpening() const { return opening_; }

private:
    float innerScreenX() const;

    engine::Node* inner_ = nullptr;  // a child
    float lastX_ = 0;                // the inner node's screen x at the last airborne frame
    Opening opening_{};
};
