// The Battle game: the hero bounces at the left and shoots to the right every second, the
// turn's enemies bounce at the right and shoot back. Shooting every enemy moves the scene on
// to the next field; an enemy, an enemy bomb or the thorns at the top end the round. Nothing
// scores.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class BAEnemyGroup;
class BALeadSprite;
class BASceneParent;
class GLGround;

class BattleGameLayerBase : public GameLayerBase {
public:
    /// Node tag of the thorn strip's body.
    static constexpr int kThornTag = 5;
    static constexpr float kGroundHeight = 500;
    static constexpr float kThornHeight = 100;
    static constexpr float kSlideTime = 0.2f;

    static BattleGameLayerBase* instance;

    ~BattleGameLayerBase() override;
    using GameLayerBase::init;
    bool init();

    void startGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;

    /// The last enemy is gone: clear the bombs and send the hero on to the next field.
    void prepareForNewTurn();
    /// The hero has crossed: the next enemies, the scene slid after it, and play again.
    void readyForNewTurn();

    virtual BASceneParent* getSceneParent() const { return sceneParent_; }
    virtual GLGround* getGround() const { return ground_; }
    virtual BALeadSprite* getLeadSprite() const { return lead_; }
    virtual engine::Node* getBulletParent() const { return bulletParent_; }
    virtual BAEnemyGroup* getEnemyGroup() const { return enemyGroup_; }
    virtual bool getPreparingForNewTurn() const { return preparing_; }

private:
    void addThorns();
    void resumeTurn();

    // The scene parent is a child of the layer; the rest are children of the scene parent.
    BASceneParent* sceneParent_ = nullptr;
    GLGround* ground_ = nullptr;
    engine::Node* bulletParent_ = nullptr;
    BALeadSprite* lead_ = nullptr;
    BAEnemyGroup* enemyGroup_ = nullptr;
    bool preparing_ = false;
};
