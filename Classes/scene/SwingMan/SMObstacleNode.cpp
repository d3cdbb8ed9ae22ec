#include "Classes/scene/SwingMan/SMObstacleNode.h"

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/scene/SwingMan/SMLeadSprite.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"
#include "engine/core/Director.h"

namespace {

constexpr float kTipInset = 5;
constexpr float kNarrowWidth = 980;
constexpr float kLeastMargin = 100;

GLSPrite* makePipe(engine::Vec2 anchor) {
    GLSPrite* pipe = GLSPrite::create("sm_pipe.png");
    pipe->setAnchor(anchor);
    pipe->tiePhysicsBox(kTouchableBitmask, kHazardTag, pipe->contentSize(), false);
    return pipe;
}

}  // namespace

bool SMObstacleNode::init(SMObstacleType type) {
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

float SMObstacleNode::margin(float windowWidth) {
    const float wide = windowWidth - kNarrowWidth;
    return wide >= kLeastMargin ? wide : kLeastMargin;
}

// Above width 1360 the drawn range runs backwards; the formula still keeps the gap on screen.
void SMObstacleNode::adjustPipePositioin(float gap) {
    const float w = engine::director().visibleSize().width, m = margin(w);
    gapWidth_ = gap;
    centerX_ = m + gap / 2 + glrandom::fraction() * (w - 2 * m - gap);
    leftPipe_->setPosition(centerX_ - gap / 2, 0);
    rightPipe_->setPosition(centerX_ + gap / 2, 0);
}

void SMObstacleNode::initType(int index) {
    index_ = index;
    adjustPipePositioin(kDefaultGap);
    switch (type_) {
        case SMObstacleType::Normal:
            return initNormal();
        case SMObstacleType::Laihui:
            return initLaihui();
        case SMObstacleType::Shenshuo:
            return initShenshuo();
        case SMObstacleType::Zhongbai:
            return initZhongbai();
        case SMObstacleType::Fengshan:
            return initFengshan();
        case SMObstacleType::Laihuiqiu:
            return initLaihuiqiu();
        case SMObstacleType::Zhangji:
            return initZhangji();
        case SMObstacleType::Yuanquan:
            return initYuanquan();
        case SMObstacleType::Shuanxing:
            return initShuanxing();
        case SMObstacleType::Zhangji02:
            return initZhangji02();
        case SMObstacleType::Shangxia:
            return initShangxia();
        case SMObstacleType::Pengzhangqiu:
            return initPengzhangqiu();
        case SMObstacleType::Sanxing:
            return initSanxing();
        case SMObstacleType::Shangxiaqiu:
            return initShangxiaqiu();
        case SMObstacleType::Luoxuanshuanxing:
            return initLuoxuanshuanxing();
    }
}

bool SMObstacleNode::checkPassed() {
    SwingManGameLayerBase* layer = SwingManGameLayerBase::instance;
    if (passed_ || !layer || !layer->getLeadSprite()) {
        return passed_;
    }
    const SMLeadSprite& hero = *layer->getLeadSprite();
    const float bottom = hero.getWorldPosition().y - hero.getFactSize(false).height / 2;
    passed_ = bottom >= getWorldPosition().y + passHeight_;
    return passed_;
}
