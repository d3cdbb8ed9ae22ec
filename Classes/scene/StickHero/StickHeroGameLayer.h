// The stick game: hold to grow a stick from the hero's platform, release to let it fall
// towards the next one. A stick that reaches the platform carries the hero over, the world
// scrolls the hero back to its place and a new platform slides in for a point; a tip in the
// bonus dot adds a growing bonus. A stick too short or too long drops the hero.
#pragma once

#include <cstdint>

#include "Classes/scene/SceneBase/GameLayerBase.h"

class SHPowerNode;
class SHSceneParent;
class SHStickNode;
class StickHeroSprite;

class StickHeroGameLayer : public GameLayerBase {
public:
    static StickHeroGameLayer* create() { return engine::create<StickHeroGameLayer>(); }
    using GameLayerBase::init;
    bool init();

    /// The running stick game.
    static StickHeroGameLayer* instance;

    static constexpr float kEdgeX = 260;     // the hero's platform edge on screen
    static constexpr float kFootBehind = 5;  // the stick's foot behind that edge
    static constexpr float kPullRange = 10;  // near misses within this are pulled on
    static constexpr float kWalkSpeed = 1000;
    static constexpr float kFallTime = 0.3f;
    static constexpr float kScrollTime = 0.3f;
    static constexpr float kPerfectHalf = 13.5f;
    static constexpr int kMaxBonus = 32;
    static constexpr int kMinGap = 50;

    /// A platform placed after the one whose right edge is at x in the holder; the caller adds it.
    SHStickNode* generateNextStickNode(float x);
    /// The gap before a platform of that width for a draw of the placement's random source;
    /// taken unsigned, so that no draw makes it negative.
    static int32_t gapFor(uint32_t draw, int32_t width);
    void walkToNextStick(float length);
    void readyWalk(engine::Node* stick, float tip);
    void walkEnd(engine::Node* stick, bool fall);
    void continueGame() override;

    virtual StickHeroSprite* getStickHeroSprite() const { return hero_; }
    virtual SHPowerNode* getSHPowerNode() const { return powerNode_; }
    virtual engine::Node* getStickNodes() const { return holder_; }
    virtual SHSceneParent* getGameNodes() const { return world_; }
    int getPerfectCombo() const { return combo_; }

    /// Distances from the hero's platform edge to the next platform's left and right edges.
    struct Reach {
        float near, far;
    };
    Reach currentReach() const;
    /// The bonus for a tip at `tip`, or 0 outside the dot; counts the combo.
    int perfectBonus(float tip);

private:
    SHStickNode* currentStick() const;
    SHStickNode* nextStick() const;
    void showBonus(int bonus);
    void scrollWorld(float distance);
    void slideInNextStick(SHStickNode* cur, SHStickNode* next);
    void fall(engine::Node* stick);

    StickHeroSprite* hero_ = nullptr;   // a child of the world
    SHPowerNode* powerNode_ = nullptr;  // a child of the layer
    engine::Node* holder_ = nullptr;    // a child of the world
    SHSceneParent* world_ = nullptr;    // a child of the layer
    int combo_ = 0;
};
