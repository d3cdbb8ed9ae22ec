// The frame of the climbing games: the hero climbs a vertical world through a column of pipe
// obstacles; every obstacle passed scores, touching one ends the round, and the camera
// follows the hero up. `Self` is the game's layer, which adds its touch rule; `Scroll`,
// `Lead` and `Group` are its camera node, hero and column. The members are defined in
// ClimbGameLayerImpl.h, which the game's layer source includes to instantiate the frame.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

template <class Self, class Scroll, class Lead, class Group>
class ClimbGameLayer : public GameLayerBase {
public:
    /// The running layer, which the obstacles ask for the hero: set by init, cleared by the
    /// game layer's destructor.
    static inline Self* instance = nullptr;

    static Self* create() { return engine::create<Self>(); }
    /// Asks the running layer, if any, for the game-over screen at once: the end of the
    /// hero's drop.
    static void endRound();
    using GameLayerBase::init;
    bool init();

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    void update(float dt) override;

    virtual Scroll* getScrollNode() const { return scrollNode_; }
    virtual Lead* getLeadSprite() const { return leadSprite_; }
    virtual Group* getObstacleGroup() const { return obstacleGroup_; }

    /// For a revive: puts the hero in the middle of the window, 1200 below the next obstacle,
    /// and moves the camera so that the hero shows at screen height `heroY`; nothing without
    /// a next obstacle.
    void placeHeroBelowTarget(float heroY);

    static constexpr int kHeroZ = 10;
    static constexpr float kReviveBelow = 1200;

private:
    void initScrollNode();
    void initObstacleGroup();
    void initLeadSprite();

    // The camera node is a child of the layer; the column and the hero are its children.
    Scroll* scrollNode_ = nullptr;
    Lead* leadSprite_ = nullptr;
    Group* obstacleGroup_ = nullptr;
};
