// The Ladder game in both modes. Automatic: the staircase scrolls by itself, a queue of up to
// three heroes jumps without pause and a tap reverses the direction; power-ups lie on the
// cubes. Manual: a tap on either half jumps up that way, the staircase follows the hero and
// the cubes it stood on crumble behind it.
#pragma once

#include <array>

#include "Classes/scene/SceneBase/GameLayerBase.h"

class LACubeGroup;
class LAScrollNode;
class LADropCubeQueue;
class LARoleSprite;
class LAPropController;

class LadderGameLayerBase : public GameLayerBase {
public:
    static LadderGameLayerBase* create(bool autoMode) {
        return engine::create<LadderGameLayerBase>(autoMode);
    }
    /// Clears the running layer and the prop controller's row-lock observers of this round.
    ~LadderGameLayerBase() override;
    using GameLayerBase::init;
    bool init(bool autoMode) override;

    /// The running Ladder layer.
    static LadderGameLayerBase* instance;

    static constexpr int kRoleSlots = 10;
    static constexpr int kMaxQueue = 3;
    static constexpr float kTimeScaleTop = 2;
    static constexpr float kTimeScaleRamp = 320;  // game seconds from 1 to 2

    virtual LACubeGroup* getCubeGroup() const { return cubeGroup_; }
    virtual LAScrollNode* getScrollNode() const { return scrollNode_; }
    virtual LADropCubeQueue* getDropCubeQueue() const { return dropQueue_; }
    virtual bool getAutoMode() const { return autoMode_; }

    void startGame() override;
    void stopGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void update(float dt) override;

    void initRoleSprite();
    virtual void dealTouch(bool left);
    void startChangeTimeScale();
    void rolesJump(bool retry);
    void readyForRolesJump();
    void rolesJumpEnd();
    int getQueueRoleNumber() const;
    void addNewRoleSpriteToQueue();
    void adjustRoleQueuesWhenTheFirstRoleDie();
    void resumeForRole();

    LARoleSprite* getRoleSprite(int slot) const { return roles_[size_t(slot)]; }
    void clearRoleSlot(LARoleSprite* role);
    bool getRunning() const { return running_; }
    int getPendingJumps() const { return pendingJumps_; }

protected:
    /// The pieces of the staircase, built by init; a staircase of other proportions builds its own.
    virtual LAScrollNode* createScrollNode() const;
    virtual LACubeGroup* createCubeGroup() const;
    virtual LARoleSprite* createRoleSprite() const;
    virtual LAPropController* getPropController() const;

    LACubeGroup* cubeGroup_ = nullptr;               // a child of the scroll node
    LAScrollNode* scrollNode_ = nullptr;             // a child of the layer
    LADropCubeQueue* dropQueue_ = nullptr;           // a child of the layer, manual mode only
    std::array<LARoleSprite*, kRoleSlots> roles_{};  // children of the scroll node
    bool running_ = true;
    bool touchEnabled_ = true;
    bool autoMode_ = true;
    int pendingJumps_ = 0;
};
