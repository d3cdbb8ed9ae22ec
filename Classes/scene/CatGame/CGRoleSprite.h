// The hero of the CatGame game: its head and lower body seen from the front, sitting in a
// tube and riding its motion, shot along the tube's axis by a tap, with the pass test, the
// crash, the fall off the screen and the return into its tube.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

namespace engine {
class SpriteFrame;
}
class CGPipeSprite;
class GLRoleSprite;
class GLSPrite;

class CGRoleSprite : public GLNode {
public:
    static constexpr int kFigureTag = 1;

    static CGRoleSprite* create() { return engine::create<CGRoleSprite>(); }
    using GLNode::init;
    bool init();
    ~CGRoleSprite() override;
    void update(float dt) override;

    virtual bool getFlying() const { return flying_; }
    virtual bool getDead() const { return dead_; }
    virtual bool getReliving() const { return reliving_; }
    virtual CGPipeSprite* getTiePipeSprite() const { return tiePipe_; }
    virtual engine::SpriteFrame* getHeadFrame() const { return headFrame_; }

    void start();
    void startFly();
    /// The verdict on the shot with both tubes frozen: aligned, aimed and of the right size.
    bool checkWhetherPass() const;
    engine::Vec2 getFlyTargetPoint() const;
    void flySuccessEnd();
    /// `direction` -1, 0 or 1: the side the figure is thrown to after hitting a tube.
    void runCrash(int direction, bool hitTube);
    void dead();
    void relive();
    void tiePipeSprite(CGPipeSprite* tube) { tiePipe_ = tube; }
    bool canCheckPhysicsForPipe() const { return flying_ && !pass_; }
    void addFlyLine();
    void removeFlyLine();
    void showStatusWhenInPipe();
    void showStatusWhenFly();
    bool getPass() const { return pass_; }
    int getPassCount() const { return passCount_; }
    GLRoleSprite* getFigure() const { return figure_; }
    GLSPrite* getLowerBody() const { return lowerBody_; }

private:
    void missEnd();

    bool pass_ = false, flying_ = false, dead_ = false, reliving_ = false;
    CGPipeSprite* tiePipe_ = nullptr;
    GLRoleSprite* figure_ = nullptr;  // children of the hero
    GLSPrite* lowerBody_ = nullptr;
    engine::SpriteFrame* headFrame_ = nullptr;  // retained
    GLSPrite* flyLine_ = nullptr;               // a child of the hero while a shot flies
    int passCount_ = 0;
};
