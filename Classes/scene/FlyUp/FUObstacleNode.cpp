#include "Classes/scene/FlyUp/FUObstacleNode.h"

#include "Classes/scene/FlyUp/FULeadSprite.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/core/Director.h"

namespace {

constexpr float kTipInset = 5;

GLSPrite* makePipe(engine::Vec2 anchor) {
    GLSPrite* pipe = GLSPrite::create("sm_pipe.png");
    pipe->setAnchor(anchor);
    pipe->tiePhysicsBox(kTouchableBitmask, kHazardTag, pipe->contentSize(), false);
    return pipe;
}

}  // namespace

bool FUObstacleNode::init(FUObstacleType type) {
    type_ = type;
    leftPipe_ = makePipe({1, 0.5f});
    rightPipe_ = makePipe({0, 0.5f});
    addChild(leftPipe_);
    addChild(rightPipe_);
    const engine::Size left = leftPipe_->contentSize(), right = rightPipe_->contentSize();
    leftTip_ = {left.width - kTipInset, left.height / 2};
    rightTip_ = {kTipInset, right.height / 2};
    passHeight_ = rightPipe_->getFactSize(false).height / 2 + kPassAbove;
    passed_ = false;
    return true;
}

void FUObstacleNode::adjustPipePositioin(float gap) {
    gapWidth_ = gap;
    centerX_ = engine::director().visibleSize().width / 2;
    leftPipe_->setPosition(centerX_ - gap / 2, 0);
    rightPipe_->setPosition(centerX_ + gap / 2, 0);
}

void FUObstacleNode::initType(int index) {
    index_ = index;
    adjustPipePositioin(kDefaultGap);
    switch (type_) {
        case FUObstacleType::Normal:
            return initNormal();
        case FUObstacleType::Laihui:
            return initLaihui();
        case FUObstacleType::Shenshuo:
            return initShenshuo();
        case FUObstacleType::Zhongbai:
            return initZhongbai();
        case FUObstacleType::Fengshan:
            return initFengshan();
        case FUObstacleType::Laihuiqiu:
            return initLaihuiqiu();
        case FUObstacleType::Zhangji:
            return initZhangji();
        case FUObstacleType::Yuanquan:
            return initYuanquan();
        case FUObstacleType::Shuanxing:
            return initShuanxing();
        case FUObstacleType::Zhangji02:
            return initZhangji02();
        case FUObstacleType::Pengzhangqiu:
            return initPengzhangqiu();
        case FUObstacleType::Sanxing:
            return initSanxing();
        case FUObstacleType::Shangxiaqiu:
            return initShangxiaqiu();
        case FUObstacleType::Luoxuanshuanxing:
            return initLuoxuanshuanxing();
        case FUObstacleType::Jiandao:
            return initJiandao();
        case FUObstacleType::Fenche2:
            return initFenche(2);
        case FUObstacleType::Fenche3:
            return initFenche(3);
        case FUObstacleType::Fenche4:
            return initFenche(4);
    }
}

bool FUObstacleNode::checkPassed() {
    FlyUpGameLayerBase* layer = FlyUpGameLayerBase::instance;
    if (passed_ || !layer || !layer->getLeadSprite()) {
        return passed_;
    }
    const FULeadSprite& hero = *layer->getLeadSprite();
    const float bottom = hero.getWorldPosition().y - hero.getFactSize(false).height / 2;
    passed_ = bottom >= getWorldPosition().y + passHeight_;
    return passed_;
}
