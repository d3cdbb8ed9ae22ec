// The FillAll game: the hero hops over a grid of tiles at the player's swipes and lights every
// tile it lands on, while monsters hop around at random. Lighting every tile clears the level
// and scores its number; the next grid, larger or faster, rises into place. A monster that
// catches the hero ends the round.
#pragma once

#include "Classes/scene/FillAll/FARoleSprite.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"

class FACubeGroup;
class FAEnemyGroup;
class FALeadSprite;
class FAEnemySprite;

class FillAllGameLayerBase : public GameLayerBase {
public:
    static FillAllGameLayerBase* instance;
    static constexpr float kSwipeReach = 20;

    static FillAllGameLayerBase* create() { return engine::create<FillAllGameLayerBase>(); }
    using GameLayerBase::init;
    bool init();

    virtual FACubeGroup* getCubeGroup() const { return cubeGroup_; }
    virtual FALeadSprite* getLeadSprite() const { return lead_; }
    virtual FAEnemyGroup* getEnmeyGroup() const { return enemyGroup_; }
    virtual int getCurLevel() const { return curLevel_; }
    bool getLevelChanging() const { return levelChange_; }

    void startGame() override;
    void pauseGame() override;
    void showContinuePage() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void eventTouchMoved(engine::Touch& touch) override;
    void eventTouchEnded(engine::Touch& touch) override;
    void update(float dt) override;

    /// The direction of a swipe from its angle.
    static FADirection getSwipeDirection(engine::Vec2 from, engine::Vec2 to);
    void checkCollision();
    /// Whether a monster whose box meets the hero's catches it.
    static bool collision(const FARoleSprite& lead, const FARoleSprite& enemy);
    void gotoNewLevel();
    void initCubeGroup();
    void startNewLevel();

private:
    void initLeadSprite();
    void showNextLevelNumber();
    void newLevelAppear(float dt);

    FACubeGroup* cubeGroup_ = nullptr;    // a child
    FALeadSprite* lead_ = nullptr;        // a child
    FAEnemyGroup* enemyGroup_ = nullptr;  // a child
    int curLevel_ = 1;
    bool levelChange_ = false;
    engine::Vec2 touchStart_;
};
