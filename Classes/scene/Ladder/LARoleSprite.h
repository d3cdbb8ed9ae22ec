// A hero of the Ladder: the leader or one of up to two followers that repeat its jumps one
// jump behind each other. The path the leader has taken and the direction of the next jump
// are shared by the whole queue.
#pragma once

#include <vector>

#include "Classes/scene/Ladder/LALogicUtil.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"

class LARoleSprite : public GLRoleSprite {
public:
    static LARoleSprite* create() { return engine::create<LARoleSprite>(); }
    bool init(float height = kHeight);

    static constexpr float kHeight = 133;
    static constexpr float kJumpTime = 0.25f;
    static constexpr float kDropInHeight = 300;

    virtual int getQueueIndex() const { return queueIndex_; }
    virtual void setQueueIndex(int index) { queueIndex_ = index; }
    virtual int getNewRoleCount() const { return newRoleCount_; }
    virtual void setNewRoleCount(int count) { newRoleCount_ = count; }
    virtual bool getJumping() const { return jumping_; }
    void setJumping(bool jumping) { jumping_ = jumping; }

    static void resetDatas();
    static void changeDirection();
    static void changeDirection(LADirection direction) { s_direction = direction; }

    bool isLeader() const { return queueIndex_ == 0; }
    bool isLastOne() const;
    /// One jump of the queue jump; the leader's may be a retry over a hole a follower fell into.
    void jumpToNextCube(bool retry);
    void playSoundDelay(float delay, int effect);
    void changeDropStatus();

    static std::vector<LAPathData> s_vPathDatas;
    static LADirection s_direction;
    static bool s_firstRoleDie;
    static int s_jumpingSuccessRoleNumber;

private:
    struct Target {
        LAPathData data;
        bool lands;
    };
    Target loadNextPathData(bool retry);
    engine::FiniteTimeAction* moveAction(engine::Vec2 target, bool lands);
    engine::FiniteTimeAction* dropInAction(engine::Vec2 target);
    void jumpSuccessEnd();
    void jumpFailAction(std::vector<engine::FiniteTimeAction*>& steps);
    void jumpFailEnd(bool onlyHero);

    int queueIndex_ = 0;
    int newRoleCount_ = 0;
    bool jumping_ = false;
};
