// The Kungfu game: the hero stands in the middle of a plus-shaped floor and enemies hop in
// along its four arms. A swipe strikes the oldest enemy next to the hero on the arm it points
// at; an enemy not struck in time jumps onto the hero and ends the round.
#pragma once

#include <map>

#include "Classes/scene/SceneBase/GLDirection.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"

class KFPlayerSprite;

class KungfuGameLayer : public GameLayerBase {
public:
    static KungfuGameLayer* instance;

    static KungfuGameLayer* create();
    using GameLayerBase::init;
    bool init();

    void startGame() override;
    void stopGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void eventTouchMoved(engine::Touch& touch) override;
    void eventTouchEnded(engine::Touch& touch) override;
    virtual KFPlayerSprite* getPlayerSprite() const { return player_; }

    void initPlayer();
    void drawGrids();
    void gameover();
    /// The swipe's direction by the angle of its movement; no movement counts as right.
    static GLDirection getDirection(engine::Vec2 from, engine::Vec2 to);
    void hitEnemyWithDirection(GLDirection direction);
    void moveEnd(engine::Vec2 point);
    void generateEnemy(float dt);
    void drawNode(engine::Vec2 from, engine::Vec2 to);

    /// The node holding the enemies that travel in `direction`.
    engine::Node* getArm(GLDirection direction) const;
    /// The arm that a strike in `direction` reaches: the enemies coming the opposite way.
    static GLDirection struckArm(GLDirection direction);

private:
    KFPlayerSprite* player_ = nullptr;           // a child of the layer
    engine::Node* holder_ = nullptr;             // a child of the layer
    std::map<GLDirection, engine::Node*> arms_;  // children of the holder
    engine::Vec2 touchPoint_;
    bool handled_ = false;
};
