/*
 * Supplies what the shared obstacle template needs for this game: the table of layouts and the
 * placing of the pipes' gap. A layout that calls adjustPipePositioin() gets a random gap centre,
 * kept off the window's sides by margin().
 */
#include "Classes/scene/SwingMan/SMObstacleNode.h"

#include "Classes/scene/Climb/ClimbObstacleNodeImpl.h"
#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/scene/SwingMan/SMLeadSprite.h"
#include "Classes/scene/SwingMan/SMSwinBall.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"
#include "engine/core/Director.h"

template class ClimbObstacleNode<SMObstacleNode, SMObstacleType>;

namespace {

constexpr float kNarrowWidth = 980;
constexpr float kLeastMargin = 100;

}  // namespace

// Entries are found by their position, so inserting one in the middle shifts the layouts behind
// it.
const SMObstacleNode::Layout SMObstacleNode::kLayouts[15] = {
    &SMObstacleNode::initNormal,    &SMObstacleNode::initLaihui,      &SMObstacleNode::initShenshuo,
    &SMObstacleNode::initZhongbai,  &SMObstacleNode::initFengshan,    &SMObstacleNode::initLaihuiqiu,
    &SMObstacleNode::initZhangji,   &SMObstacleNode::initYuanquan,    &SMObstacleNode::initShuanxing,
    &SMObstacleNode::initZhangji02, &SMObstacleNode::initShangxia,    &SMObstacleNode::initPengzhangqiu,
    &SMObstacleNode::initSanxing,   &SMObstacleNode::initShangxiaqiu, &SMObstacleNode::initLuoxuanshuanxing,
};

float SMObstacleNode::margin(float windowWidth) {
    // A window of 1080 gives the least margin, 100; one of 1280 gives 300.
    const float wide = windowWidth - kNarrowWidth;
    return wide >= kLeastMargin ? wide : kLeastMargin;
}

// Above width 1360 the drawn range runs backwards; the formula still keeps the gap on screen.
void SMObstacleNode::adjustPipePositioin(float gap) {
    const float w = engine::director().visibleSize().width, m = margin(w);
    // With a window of 1080 and a gap of 200, a fraction of 0 puts the centre at 200 and one of 1
    // at 880, so the gap stays between 100 and 980.
    placePipes(m + gap / 2 + glrandom::fraction() * (w - 2 * m - gap), gap);
}
