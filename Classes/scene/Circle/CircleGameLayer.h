// The Circle game: the hero stands on the ground at the left with a hoop hanging ahead. Holding
// a finger charges a jump along a parabola; the hero must pass through the hoop's opening or
// drop dead at it. A jump that lands short may be tried again; one that lands past the hoop
// scores, the hero walks back and the next hoop slides in. The test is geometric: no physics.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class CIJumpSprite;
class CIPowerNode;
class CIRopeCircleNode;
class GLSceneParent;

class CircleGameLayer : public GameLayerBase {
public:
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kGroundShare = 0.35f;
    static constexpr float kHoopClearance = 100;  // between a hoop's bottom and the ground
    static constexpr float kRightClearance = 100;

    static CircleGameLayer* instance;

    static CircleGameLayer* create() { return engine::create<CircleGameLayer>(); }
    ~CircleGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual CIJumpSprite* getJumpSprite() const { return hero_; }
    /// The hoops, oldest first.
    virtual engine::Node* getRopeCicleParent01() const { return hoopParent_; }
    /// The front half of the hoop being jumped at, drawn over the hero.
    virtual engine::Node* getRopeCicleParent02() const { return frontParent_; }

    void continueGame() override;

    /// The line on which the hero's feet rest: 0.35 H - 10.
    static float groundY();
    GLSceneParent* getWorld() const { return world_; }
    CIPowerNode* getPowerNode() const { return powerNode_; }
    CIRopeCircleNode* getNewestCircle() const;
    int getCirclesMade() const { return circlesMade_; }

    void initPlayer();
    void moveGameBase(float dx);
    void addNewCircle(engine::Vec2 centre, float size);
    /// A hoop that a jump of charge 0.3 to 0.8 from `base` passes through, a world point.
    void generateNewCircles(engine::Vec2 base);
    /// Moves the newest hoop's front half over the hero and starts its test, or back.
    void changeRightCirlceParent(bool toFront);
    void gotoNextLevel();
    void gameover();

private:
    void buildWorld();

    CIJumpSprite* hero_ = nullptr;  // in the world
    CIPowerNode* powerNode_ = nullptr;
    engine::Node* hoopParent_ = nullptr;
    engine::Node* frontParent_ = nullptr;
    GLSceneParent* world_ = nullptr;
    int circlesMade_ = 0;
};
