// The Thief game: the hero runs along a chain of stages, floors with ceilings above them,
// while the world scrolls left; a touch jumps and a second one in the air jumps again.
// Landing on a new stage scores; a ceiling, the side of a floor or a fall ends the round.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class THRoleSprite;
class THScrollNode;
class THStageGroup;

class ThiefGameLayer : public GameLayerBase {
public:
    static ThiefGameLayer* instance;

    static ThiefGameLayer* create() { return engine::create<ThiefGameLayer>(); }
    ~ThiefGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual THScrollNode* getScrollNode() const { return scrollNode_; }
    virtual THStageGroup* getStageGroup() const { return stageGroup_; }
    virtual THRoleSprite* getRoleSprite() const { return roleSprite_; }

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;

private:
    void startRunning();

    THScrollNode* scrollNode_ = nullptr;  // children of the layer
    THStageGroup* stageGroup_ = nullptr;
    THRoleSprite* roleSprite_ = nullptr;
    bool touchEnabled_ = false;
};
