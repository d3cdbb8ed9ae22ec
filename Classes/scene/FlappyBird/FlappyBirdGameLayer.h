// The pipe game: the hero stays at one x while the world scrolls left; each tap throws it
// up, and it falls under gravity between taps. Flying through a pair of pipes scores;
// touching a pipe or landing on the ground ends the round.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class GLSceneParent;
class FBObstacleGroup;
class FBObstacleNode;
class FBPlayerSprite;

class FlappyBirdGameLayer : public GameLayerBase {
public:
    /// The running pipe game, which the pairs and the hero report to.
    static FlappyBirdGameLayer* instance;

    static constexpr float kScrollSpeed = 400;
    static constexpr float kGroundHeight = 407;  // the strip, whose surface lies at 400
    static constexpr int kGroundTag = 4;
    /// How far behind the revived hero the last pair passed stands.
    static constexpr float kReviveBehind = 85;

    static FlappyBirdGameLayer* create() { return engine::create<FlappyBirdGameLayer>(); }
    ~FlappyBirdGameLayer() override;
    using GameLayerBase::init;
    bool init();

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    void update(float dt) override;

    virtual GLSceneParent* getSceneParent() const { return sceneParent_; }
    virtual FBObstacleGroup* getObstacleGroup() const { return obstacles_; }
    virtual FBPlayerSprite* getPlayerSprite() const { return hero_; }
    virtual FBObstacleNode* getLassPastObstacleNode() const { return lastPassed_; }

    /// Remembers the pair and scores a point with its sound.
    void passObstacleNode(FBObstacleNode* pair);
    engine::Node* getGround() const { return ground_; }

private:
    void initSceneParent();
    void initObstacleGroup();
    void initPlayerSprite();
    void initGroud();

    // Children of the layer, or of the scene parent (the pipe row).
    GLSceneParent* sceneParent_ = nullptr;
    FBObstacleGroup* obstacles_ = nullptr;
    FBPlayerSprite* hero_ = nullptr;
    engine::Node* ground_ = nullptr;
    FBObstacleNode* lastPassed_ = nullptr;  // one of the pipe row's children
};
