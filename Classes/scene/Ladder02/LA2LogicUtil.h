// The geometry of the second Ladder staircase: even rows hold five cubes and odd rows four,
// and every size follows the window's width, so that the cubes nearly touch.
#pragma once

#include "Classes/scene/Ladder/LALogicUtil.h"

using LA2Direction = LADirection;
using LA2CubeStatus = LACubeStatus;
using LA2PathData = LAPathData;

class LA2LogicUtil : public LALogicUtil {
public:
    static LA2LogicUtil* getInstance();

    static constexpr float kDesignWidth = 1080;
    static constexpr float kCubeSize = 150;  // the cube's width on the design width
    static constexpr float kRowRatio = 0.7f;
    static constexpr float kPictureAspect = 331.0f / 288.0f;  // the cube picture's height to width
    static constexpr float kHeroHeight = 133;
    static constexpr float kFeet = 25;

    /// The window width over the design width.
    static float widthScale();
    static float cubeWidth() { return widthScale() * kCubeSize; }

    int getRowLength(int row) const override { return row % 2 == 0 ? 5 : 4; }
    bool isLongRow(int row) const override { return row % 2 == 0; }
    float getCubeSpacing() const override { return cubeWidth() - 2; }
    float getRowHeight() const override { return cubeWidth() * kRowRatio; }
    float getFeetAbove() const override { return kFeet; }

private:
    LA2LogicUtil() = default;
};
