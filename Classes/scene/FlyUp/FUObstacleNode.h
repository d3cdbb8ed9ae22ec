// One obstacle of the FlyUp column: two level pipes from the window's sides around a gap in
// the middle, and the moving parts of its kind. Every solid part kills; the obstacle counts
// as passed once the hero's bottom is above its pass height.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class GLSPrite;
class FUFanSprite;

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

class FUObstacleNode : public GLNode {
public:
    static FUObstacleNode* create(FUObstacleType type) { return engine::create<FUObstacleNode>(type); }
    bool init(FUObstacleType type);

    virtual FUObstacleType getObstacleType() const { return type_; }
    virtual bool getPassed() const { return passed_; }

    /// Opens a gap of that width in the middle of the window.
    void adjustPipePositioin(float gap);
    /// Sets the default gap, then the kind's own layout and motion; the column has placed the
    /// obstacle before.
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
    void initPengzhangqiu();
    void initSanxing();
    void initShangxiaqiu();
    void initLuoxuanshuanxing();
    void initJiandao();
    void initFenche(int arms);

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

private:
    /// Arms of the scissors and the windmills, scaled so that each reaches `length`.
    FUFanSprite* addArm(engine::Vec2 at, float radians, float length);

    FUObstacleType type_ = FUObstacleType::Normal;
    int index_ = 0;
    GLSPrite* leftPipe_ = nullptr;  // children
    GLSPrite* rightPipe_ = nullptr;
    float gapWidth_ = 0, centerX_ = 0;
    engine::Vec2 leftTip_, rightTip_;  // in each pipe's own space
    float passHeight_ = 0;
    bool passed_ = false;
};
