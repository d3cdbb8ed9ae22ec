// One obstacle of the SwingMan column: two level pipes around a gap whose place across the
// window is drawn at random, and the moving parts of its kind, all deadly: the FlyUp kinds,
// slower, and one of its own whose pipes glide up and down. It counts as passed once the
// hero's bottom is above its pass height.
#pragma once

#include "Classes/scene/Climb/ClimbObstacleNode.h"

class SMSwinBall;
class SwingManGameLayerBase;

/// The kinds of obstacle; the column deals only the pendulums.
enum class SMObstacleType : int {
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
    Shangxia = 11,
    Pengzhangqiu = 12,
    Sanxing = 13,
    Shangxiaqiu = 14,
    Luoxuanshuanxing = 15,
};

class SMObstacleNode : public ClimbObstacleNode<SMObstacleNode, SMObstacleType> {
public:
    using Layer = SwingManGameLayerBase;
    using SwinBall = SMSwinBall;

    /// Opens a gap of that width at a place drawn afresh on every call.
    void adjustPipePositioin(float gap);

    void initLaihui();
    void initShangxia();

    /// The margin kept from each side when the gap's place is drawn.
    static float margin(float windowWidth);

    static constexpr ClimbTimes kTimes{.closeTime = 0.5f,
                                       .swingAngle = 45,
                                       .swingStep = 0.75f,
                                       .ballGlide = 0.7f,
                                       .strikeTime = 0.5f,
                                       .strikePause = 1,
                                       .circleStep = 1,
                                       .quickCloseTime = 0.25f,
                                       .quickClosePause = 0.5f,
                                       .ballsGlide = 1.25f,
                                       .spiralStep = 1};
    /// The layout of each kind, kind n at entry n - 1.
    static const Layout kLayouts[15];
};

extern template class ClimbObstacleNode<SMObstacleNode, SMObstacleType>;
