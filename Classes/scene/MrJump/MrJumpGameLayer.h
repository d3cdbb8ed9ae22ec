// The MrJump game: the runner runs right on its own and jumps at each tap, up to three
// times in the air, over thorns, through hoops and under darts; the score counts the time.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class GLSceneParent;
class MJObstacleGroup;
class MJPlayerSprite;

class MrJumpGameLayer : public GameLayerBase {
public:
    static MrJumpGameLayer* instance;

    ~MrJumpGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual GLSceneParent* getSceneParent() const { return sceneParent_; }
    virtual MJPlayerSprite* getPlayerSprite() const { return player_; }
    virtual MJObstacleGroup* getObstacleGroup() const { return obstacles_; }

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    void update(float dt) override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;

    void initScene();
    void initPlayerSprite();
    void initObstacleGroup();

private:
    void hitFloor(engine::Node* floor);
    void eatExtreme(engine::Node* extreme);
    void bounceOnCloud(engine::Node* cloud);

    GLSceneParent* sceneParent_ = nullptr;  // children of the layer and of the scene parent
    MJPlayerSprite* player_ = nullptr;
    MJObstacleGroup* obstacles_ = nullptr;
};
