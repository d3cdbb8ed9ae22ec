// The CrashCar game: a two-lane ring in the middle of the screen. The player runs clockwise
// and taps to swap lanes; three ninjas run the other way and swap lanes in waves, drawn at
// random by their formation, which changes every six waves. Each group of ninjas passed
// scores a point; touching one ends the round.
#pragma once

#include <array>

#include "Classes/scene/CrashCar/CarInfo.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"

class CCCarSprite;

class CrashCarGameLayer : public GameLayerBase {
public:
    static constexpr int kEnemyCount = 3;
    static constexpr int kFirstEnemyTag = 10;
    /// The enemy whose entries re-time the formation.
    static constexpr int kPacerTag = 12;
    static constexpr float kTopTimeScale = 1.35f;
    static constexpr float kRampSeconds = 300;
    static constexpr float kGameOverDelay = 1.0f;
    static constexpr float kPlayerLead = 150;  // units of arc clockwise of the top
    static constexpr float kEnemySpacing = 120;
    static constexpr float kEnemyLaneTime = 0.2f;

    static CrashCarGameLayer* instance;

    static CrashCarGameLayer* create() { return engine::create<CrashCarGameLayer>(); }
    ~CrashCarGameLayer() override;
    using GameLayerBase::init;
    bool init();

    /// The card's start: the runners move, the collision check and the speed ramp begin.
    void startRun();
    void continueGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;
    /// Halts every runner and timer of the round.
    void stop();
    /// The overlap and passing test of one frame.
    void checkCollision(float dt);

    /// A position on the outer lane at angle `a` and the rotation of a runner there.
    struct TrackPlace {
        engine::Vec2 position;
        float rotation = 0;
    };
    TrackPlace getTrackPositionWithAngle(float a, bool enemy) const;

    CCCarSprite* getPlayer() const { return player_; }
    CCCarSprite* getEnemy(int i) const { return enemies_[size_t(i)]; }
    const CarInfo& getCarInfo() const { return info_; }
    int getWave() const { return wave; }
    int getWavePhase() const { return wavePhase; }
    int getCarsLinkType() const { return carsLinkType; }
    int getEntryCount() const { return entryCount; }
    bool isStopped() const { return stopped; }
    /// Whether the enemy counts towards the score in the current formation.
    bool isScoring(int i) const;

private:
    void initData();
    void initCars();
    void resetCarsData();
    void startRunForPlayerCar();
    void startRunForEnemyCars();
    /// Called at every entry of an enemy into a half circle.
    void onEnemyEntry(CCCarSprite* enemy);
    void nextWave();
    void drawLaneChanges();
    void changeCarsLinkType(int phase);
    void upgrade() {}
    /// The speed factors of the next half circle, at the pacer's entries.
    void retime(CCCarSprite* pacer);
    /// The signed gap between the player and the enemy along the player's way: it changes
    /// sign as the two pass.
    float gapTo(const CCCarSprite& enemy) const;
    /// Scores when the enemy has just been passed, and notes the gap for the next frame.
    void scorePass(CCCarSprite& enemy);
    void crash();

    CarInfo info_;
    CCCarSprite* player_ = nullptr;  // the runners are children of the layer
    std::array<CCCarSprite*, kEnemyCount> enemies_{};
    int wave = -1;
    int wavePhase = 0;
    int carsLinkType = 0;
    int entryCount = 0;
    bool stopped = false;
};
