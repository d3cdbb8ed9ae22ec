// The flying game: the world scrolls left while the hero flies straight up or down on each
// tap; flying through a hoop opens its thorn door further on and scores. The thorn strips at
// the top and bottom, a closed door or a hoop's tip end the round.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

namespace engine {
class SpriteBatchNode;
}
class FLScrollBase;
class FLRoleSprite;
class FLHoopGroup;
class FLThornList;

class FlappyGameLayerBase : public GameLayerBase {
public:
    /// The running flying game.
    static FlappyGameLayerBase* instance;

    static FlappyGameLayerBase* create() { return engine::create<FlappyGameLayerBase>(); }
    using GameLayerBase::init;
    virtual bool init();
    ~FlappyGameLayerBase() override;

    void startGame() override;
    void stopGame() override;
    void pauseGame() override;
    void continueGame() override;
    void showContinuePage() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    void update(float dt) override;

    virtual FLScrollBase* getScrollBase() const { return scroll_; }
    virtual FLRoleSprite* getRoleSprite() const { return hero_; }
    virtual FLHoopGroup* getHoopGroup() const { return hoops_; }
    virtual FLThornList* getThornList() const { return thorns_; }
    virtual engine::SpriteBatchNode* getTopBatchNode() const { return topBatch_; }
    virtual engine::SpriteBatchNode* getBottomBatchNode() const { return bottomBatch_; }
    virtual bool getEnableTouch() const { return enableTouch_; }
    virtual void setEnableTouch(bool enable) { enableTouch_ = enable; }

    static constexpr float kFloorHeight = 200;
    /// Where the revived hero finds its next hoop.
    static constexpr float kReviveHoopX = 1200;

private:
    void addThorns();
    void stopWorld();

    // Children of the layer or of the scroll parent.
    FLScrollBase* scroll_ = nullptr;
    FLRoleSprite* hero_ = nullptr;
    FLHoopGroup* hoops_ = nullptr;
    FLThornList* thorns_ = nullptr;
    engine::SpriteBatchNode* topBatch_ = nullptr;
    engine::SpriteBatchNode* bottomBatch_ = nullptr;
    bool enableTouch_ = false;
};
