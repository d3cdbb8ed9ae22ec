// The CrazyRun game: the runner stays at one point of the screen while the zig-zag corridor
// streams past it; each tap switches its heading between up and left (up-right and up-left on
// screen, since the whole world is turned by 45 degrees), and touching a wall ends the round.
// The score counts time. The layer steps the physics world itself.
#pragma once

#include "Classes/scene/CrazyRun/CRRoadPoint.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"

class CRRoadGroup;
class CRRoadNode;
class CRRoleSprite;

class CrazyRunGameLayer : public GameLayerBase {
public:
    static constexpr float kWorldSpeed = 1600;
    static constexpr float kTurn = 45;
    static constexpr float kPhysicsStep = 1.0f / 180;
    static constexpr int kPhysicsSteps = 3;

    static CrazyRunGameLayer* instance;

    static CrazyRunGameLayer* create() { return engine::create<CrazyRunGameLayer>(); }
    ~CrazyRunGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual CRRoadGroup* getRoadGroup() const { return roadGroup_; }
    virtual CRRoleSprite* getRoleSprite() const { return roleSprite_; }
    virtual engine::Node* getGameBase() const { return gameBase_; }
    virtual bool getRunning() const { return running_; }

    void startGame() override;
    void pauseGame() override;
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    void dealWithPhysicsNode02(engine::Node* self, engine::Node* other, engine::Vec2 point) override;
    void update(float dt) override;

    /// Starts the round after `delay` seconds, at once for 0.
    void readyStartGame(float delay);
    void refrestStatusWhenDirectionChanged();
    engine::Node* getGameNode() const { return gameNode_; }
    CRRoadPoint::Direction getHeading() const { return heading_; }
    float getHeadingAngle() const { return headingAngle_; }

private:
    void killRunner(engine::Vec2 point, CRRoadNode* road);

    // The game node is a child of the layer; the runner and the game base are its children,
    // and the road group is a child of the game base.
    engine::Node* gameNode_ = nullptr;
    CRRoleSprite* roleSprite_ = nullptr;
    engine::Node* gameBase_ = nullptr;
    CRRoadGroup* roadGroup_ = nullptr;
    CRRoadPoint::Direction heading_ = CRRoadPoint::Up;
    float headingAngle_ = 0;
    bool running_ = false;
    CRRoadNode* hitRoad_ = nullptr;  // kept for the record of the round
};
