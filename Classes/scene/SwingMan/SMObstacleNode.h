// One obstacle of the SwingMan column: two level pipes around a gap whose place across the
// window is drawn at random, and the moving parts of its kind, all deadly. It counts as
// passed once the hero's bottom is above its pass height.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class GLSPrite;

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

class SMObstacleNode : public GLNode {
public:
    static SMObstacleNode* create(SMObstacleType type) { return engine::create<SMObstacleNode>(type); }
    bool init(SMObstacleType type);

    virtual SMObstacleType getObstacleType() const { return type_; }
    virtual bool getPassed() const { return passed_; }

    /// Opens a gap of that width at a place drawn afresh on every call.
    void adjustPipePositioin(float gap);
    /// Draws the default gap, then the kind's own layout and motion.
    void initType(int index);
    /// Marks the obstacle passed once the hero's bottom is above the pass height; answers it.
    bool checkPassed();

    void initNormal();
    void initLaihui();
    void initShenshuo();
    void initZhongbai();
    void initFengshan();
    void initLaihuiqiu();
    void initZhangji();
    void initYuanquan();
    void initShuanxing();
    void initZhangji02();
    void initShangxia();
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

    /// The margin kept from each side when the gap's place is drawn.
    static float margin(float windowWidth);

    static constexpr float kDefaultGap = 450;
    static constexpr float kPassAbove = 200;

private:
    SMObstacleType type_ = SMObstacleType::Normal;
    int index_ = 0;
    GLSPrite* leftPipe_ = nullptr;  // children
    GLSPrite* rightPipe_ = nullptr;
    float gapWidth_ = 0, centerX_ = 0;
    engine::Vec2 leftTip_, rightTip_;  // in each pipe's own space
    float passHeight_ = 0;
    bool passed_ = false;
};
