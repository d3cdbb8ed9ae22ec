/*
 * Ties each obstacle kind to the method that lays it out, and centres the pipes' gap in the
 * window.
 */
#include "Classes/scene/FlyUp/FUObstacleNode.h"

#include "Classes/scene/Climb/ClimbObstacleNodeImpl.h"
#include "Classes/scene/FlyUp/FULeadSprite.h"
#include "Classes/scene/FlyUp/FUSwinBall.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"
#include "engine/core/Director.h"

template class ClimbObstacleNode<FUObstacleNode, FUObstacleType>;

// The order must follow the enum's numbers: Jiandao is 15 and so stands at entry 14. Entries take
// no argument, which is why each windmill has its own wrapper around initFenche.
const FUObstacleNode::Layout FUObstacleNode::kLayouts[18] = {
    &FUObstacleNode::initNormal,      &FUObstacleNode::initLaihui,           &FUObstacleNode::initShenshuo,
    &FUObstacleNode::initZhongbai,    &FUObstacleNode::initFengshan,         &FUObstacleNode::initLaihuiqiu,
    &FUObstacleNode::initZhangji,     &FUObstacleNode::initYuanquan,         &FUObstacleNode::initShuanxing,
    &FUObstacleNode::initZhangji02,   &FUObstacleNode::initPengzhangqiu,     &FUObstacleNode::initSanxing,
    &FUObstacleNode::initShangxiaqiu, &FUObstacleNode::initLuoxuanshuanxing, &FUObstacleNode::initJiandao,
    &FUObstacleNode::initFenche2,     &FUObstacleNode::initFenche3,          &FUObstacleNode::initFenche4,
};

// In a window 1080 wide, a gap of 750 runs from x 165 to 915.
void FUObstacleNode::adjustPipePositioin(float gap) {
    placePipes(engine::director().visibleSize().width / 2, gap);
}
