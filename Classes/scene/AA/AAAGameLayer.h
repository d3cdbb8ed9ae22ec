// The AA game: a numbered disc turns in the lower half; above it figures hang on numbered
// ropes. A tap drops the figure of the centre rope onto the top of the disc, where it must
// land in the sector of its number. Each right landing scores; when every figure of a turn
// has landed, a disc with one more sector and a new row of ropes arrive. A wrong landing
// ends the round.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class AACircleNode;
class AARoleGroup;
class AARoleSprite;

class AAAGameLayer : public GameLayerBase {
public:
    static AAAGameLayer* instance;

    static AAAGameLayer* create() { return engine::create<AAAGameLayer>(); }
    ~AAAGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual AARoleGroup* getRoleGroup() const { return group_; }
    /// Nothing fills this slot: a dropping figure belongs to the layer until it lands.
    virtual AARoleSprite* getDropingSprite() const { return dropping_; }
    virtual AACircleNode* getCircleNode() const { return circle_; }

    void newTurn();
    bool eventTouchBegan(engine::Touch& touch) override;
    void startGame() override;
    void pauseGame() override;
    void continueGame() override;

    bool getCanTap() const { return canTap; }
    void setCanTap(bool can) { canTap = can; }
    int getTurn() const { return turn_; }

private:
    void initRoleGroup();
    void initCircleNode();

    bool canTap = true;
    int turn_ = 0;
    AARoleGroup* group_ = nullptr;  // children of the layer
    AACircleNode* circle_ = nullptr;
    AARoleSprite* dropping_ = nullptr;
};
