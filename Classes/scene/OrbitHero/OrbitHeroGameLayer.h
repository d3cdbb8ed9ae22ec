// The OrbitHero game: the runner spirals inward round a point a little left of the screen's
// centre, losing one track a lap; a tap moves it one track outward, up to the fifth. Chickens
// and bones start on the outermost track and spiral inward too: a chicken scores 1, a bone
// kills, and so does reaching the centre. A dotted spiral of five turns shows the tracks.
#pragma once

#include <deque>
#include <vector>

#include "Classes/scene/SceneBase/GameLayerBase.h"

class OHRunner;

class OrbitHeroGameLayer : public GameLayerBase {
public:
    static OrbitHeroGameLayer* instance;

    /// Points of the dotted spiral: turns of 25, 50, 75, 100 and 125.
    static constexpr int kOrbitTurns = 5;
    static constexpr int kPointsPerTurnStep = 25;
    static constexpr int kOrbitPoints = 375;
    /// Spawn gaps: from 0.525 s up to 1.75 s, kept clear of two laps of the runner after
    /// the last few gaps.
    static constexpr float kShortestGap = 0.525f, kGapSpread = 1.225f;
    static constexpr float kTwoLaps = 3.5f, kLapThird = 0.5833333f;
    static constexpr int kGapTries = 5;
    static constexpr size_t kGapsKept = 4;
    static constexpr int kMostBonesInARow = 2, kMostChickensInARow = 3;

    static OrbitHeroGameLayer* create() { return engine::create<OrbitHeroGameLayer>(); }
    ~OrbitHeroGameLayer() override;
    using GameLayerBase::init;
    bool init();

    void startGame() override;
    /// Also stops spawning and the collision checks.
    void pauseGame() override;
    /// The revive path: a new runner and no items, then the game starts again.
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;

    void drawOrbit();
    void initGameObjects();
    /// Draws the gap to the next item and schedules it.
    void tempFunc(float dt);
    void generateItem(float dt);
    void checkCollision(float dt);

    OHRunner* getRunner() const { return runner_; }
    engine::Node* getItemParent() const { return itemParent_; }
    const std::vector<engine::Vec2>& getOrbitPoints() const { return orbitPoints_; }
    const std::deque<float>& getGaps() const { return gaps_; }
    int getBonesInARow() const { return bonesInARow_; }
    int getChickensInARow() const { return chickensInARow_; }

    /// Whether a gap would end within a third of a lap of two laps after the end of one of
    /// the last few gaps; the sum that reaches back to the oldest is not tested.
    bool gapClashes(float gap) const;

private:
    void addOrbitDashes();

    std::vector<engine::Vec2> orbitPoints_;
    OHRunner* runner_ = nullptr;  // children of the layer
    engine::Node* itemParent_ = nullptr;
    int bonesInARow_ = 0, chickensInARow_ = 0;
    std::deque<float> gaps_;
};
