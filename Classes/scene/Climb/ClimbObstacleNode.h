// One obstacle of a climbing game's column: two level pipes around a gap, and the moving
// parts of its kind, every solid part deadly. It counts as passed once the hero's bottom is
// above its pass height. The kinds that both games build are laid out here, with the game's
// own timings.
//
// `Self` is the game's obstacle. It provides `adjustPipePositioin(gap)` (where the gap goes),
// `Layer` (whose running instance holds the hero), `SwinBall` (its pendulum), `kTimes` and
// `kLayouts` (the layout of kind n at entry n - 1). The members are defined in
// ClimbObstacleNodeImpl.h, which the game's obstacle source includes to instantiate them.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class GLSPrite;

/// The timings, in seconds, and the pendulums' swing, in degrees, of the shared kinds.
struct ClimbTimes {
    float closeTime;                        // both pipes close the gap
    float swingAngle, swingStep;            // the pendulums
    float ballGlide;                        // one ball glides across the gap
    float strikeTime, strikePause;          // the pipes strike across the gap in turn
    float circleStep;                       // two or three balls circle the gap's centre
    float quickCloseTime, quickClosePause;  // both close it quickly, then wait
    float ballsGlide;                       // two balls glide past the pipes' ends
    float spiralStep;                       // two balls circle side by side
};

template <class Self, class Type>
class ClimbObstacleNode : public GLNode {
public:
    static Self* create(Type type) { return engine::create<Self>(type); }
    bool init(Type type);

    virtual Type getObstacleType() const { return type_; }
    virtual bool getPassed() const { return passed_; }

    /// Sets the default gap, then the kind's own layout and motion; the column has placed the
    /// obstacle before.
    void initType(int index);
    /// Marks the obstacle passed once the hero's bottom is above the pass height; answers it.
    bool checkPassed();

    void initNormal();
    void initShenshuo();
    void initZhongbai();
    void initFengshan();
    void initLaihuiqiu();
    void initZhangji();
    void initYuanquan();
    void initShuanxing();
    void initZhangji02();
    void initPengzhangqiu();
    void initSanxing();
    void initShangxiaqiu();
    void initLuoxuanshuanxing();

    int getIndex() const { return index_; }
    GLSPrite* getLeftPipe() const { return leftPipe_; }
    GLSPrite* getRightPipe() const { return rightPipe_; }
    float getGapWidth() const { return gapWidth_; }
    float getCenterX() const { return centerX_; }
    engine::Vec2 getLeftTip() const { return leftTip_; }
    engine::Vec2 getRightTip() const { return rightTip_; }
    float getPassHeight() const { return passHeight_; }

    static constexpr float kDefaultGap = 450;
    static constexpr float kPassAbove = 200;

protected:
    using Layout = void (Self::*)();

    /// Opens a gap of width `gap` about `centre`.
    void placePipes(float centre, float gap);

    Type type_ = Type::Normal;
    int index_ = 0;
    GLSPrite* leftPipe_ = nullptr;  // children
    GLSPrite* rightPipe_ = nullptr;
    float gapWidth_ = 0, centerX_ = 0;
    engine::Vec2 leftTip_, rightTip_;  // in each pipe's own space
    float passHeight_ = 0;
    bool passed_ = false;

private:
    Self& self() { return static_cast<Self&>(*this); }
};
