// One obstacle of the FlyUp column: two level pipes from the window's sides around a gap in
// the middle, and the moving parts of its kind. Every solid part kills; the obstacle counts
// as passed once the hero's bottom is above its pass height.
#pragma once

#include "Classes/scene/Climb/ClimbObstacleNode.h"

class FUFanSprite;
class FUSwinBall;
class FlyUpGameLayerBase;

/// The kinds of obstacle; the column deals all but 1, 8 and 11.
enum class FUObstacleType : int {
    Normal = 1,
    Laihui = 2,
    Shenshuo = 3,
    Zhongbai = 4,
    Fengshan = 5,
    Laihuiqiu = 6,
    Zhangji = 7,
    Yuanquan = 8,
    Shuanxing = 9,
    Zhangji02 = 10,
    Pengzhangqiu = 11,
    Sanxing = 12,
    Shangxiaqiu = 13,
    Luoxuanshuanxing = 14,
    Jiandao = 15,
    Fenche2 = 16,
    Fenche3 = 17,
    Fenche4 = 18,
};

class FUObstacleNode : public ClimbObstacleNode<FUObstacleNode, FUObstacleType> {
public:
    using Layer = FlyUpGameLayerBase;
    using SwinBall = FUSwinBall;

    /// Opens a gap of that width in the middle of the window.
    void adjustPipePositioin(float gap);

    void initLaihui();
    void initJiandao();
    void initFenche(int arms);

    static constexpr ClimbTimes kTimes{.closeTime = 0.4f,
                                       .swingAngle = 60,
                                       .swingStep = 0.6f,
                                       .ballGlide = 0.5f,
                                       .strikeTime = 0.4f,
                                       .strikePause = 0.8f,
                                       .circleStep = 0.75f,
                                       .quickCloseTime = 0.2f,
                                       .quickClosePause = 0.4f,
                                       .ballsGlide = 0.9f,
                                       .spiralStep = 0.8f};
    /// The layout of each kind, kind n at entry n - 1.
    static const Layout kLayouts[18];

private:
    void initFenche2() { initFenche(2); }
    void initFenche3() { initFenche(3); }
    void initFenche4() { initFenche(4); }
    /// Arms of the scissors and the windmills, scaled so that each reaches `length`.
    FUFanSprite* addArm(engine::Vec2 at, float radians, float length);
};

extern template class ClimbObstacleNode<FUObstacleNode, FUObstacleType>;
