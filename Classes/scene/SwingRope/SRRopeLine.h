// The moving row of the SwingRope game: four ropes W/2 apart in a holder. A catch makes the
// next rope the current one and glides the row left by one rope; ropes that have left the
// screen on the left come back on the right as new ropes.
#pragma once

#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"

class SRSwingRope;

class SRRopeLine : public GLSceneParent {
public:
    static constexpr int kRopeCount = 4;
    static constexpr float kPivotBelowTop = 500;
    static constexpr float kScrollDelay = 0.5f;
    static constexpr float kScrollTime = 1;  // seconds per rope

    static SRRopeLine* create() { return engine::create<SRRopeLine>(); }
    bool init() override;

    /// After a pause, glides `n` ropes left, brings back the ropes that left the screen and
    /// lets the player throw again.
    void moveScene(int n);
    void checkRopesPoss();
    SRSwingRope* getCurSwingRope() const { return ropeAt(0); }
    SRSwingRope* getNextSwingRope() const { return ropeAt(1); }
    SRSwingRope* getNextNextSwingRope() const { return ropeAt(2); }
    int getCurIndex() const { return curIndex_; }
    engine::Node* getHolder() const { return holder_; }

private:
    SRSwingRope* ropeAt(int ahead) const;

    engine::Node* holder_ = nullptr;  // a child; its children are the ropes, in order
    int curIndex_ = 0;
};
