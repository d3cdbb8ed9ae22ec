// The OnRush obstacle kinds, each a small timing puzzle on its tile: pendulums, a fan,
// punches, rising blades and thorns, bouncing and swelling balls, a trapdoor, a floor that
// cracks open, and a laser that nothing places.
#pragma once

#include <array>
#include <vector>

#include "Classes/scene/OnRush/ORObstacleSprite.h"

class GLNode;
class ScoreNode;

/// A ball on a stick hanging from a pivot; SwingBall swings it, CircleBall turns it round.
class ORObstacleSpriteSwingBall : public ORObstacleSprite {
public:
    static ORObstacleSpriteSwingBall* create() { return engine::create<ORObstacleSpriteSwingBall>(); }
    bool init();
    void refresh() override;
    GLNode* getPivot() const { return pivot_; }
    ORObstaclePhysicsSprite* getBall() const { return ball_; }

protected:
    /// The pendulum with its pivot at `rodLength` + `pivotBase` and a ball `ballHeight` high.
    void build(float rodLength, float pivotBase, float ballHeight);

private:
    GLNode* pivot_ = nullptr;  // children of this obstacle and of the pivot
    ORObstaclePhysicsSprite* ball_ = nullptr;
};

class ORObstacleSpriteCircleBall : public ORObstacleSpriteSwingBall {
public:
    static ORObstacleSpriteCircleBall* create() { return engine::create<ORObstacleSpriteCircleBall>(); }
    bool init();
    void refresh() override;
};

/// A fist that falls to the floor and rises again.
class ORObstacleSpritePunch : public ORObstacleSprite {
public:
    static ORObstacleSpritePunch* create() { return engine::create<ORObstacleSpritePunch>(); }
    bool init();
    void refresh() override;
    ORObstaclePhysicsSprite* getFist() const { return fist_; }

protected:
    void setStroke(float top, float drop, float duration, float pause);

private:
    ORObstaclePhysicsSprite* fist_ = nullptr;
    float top_ = 1580, drop_ = 800, duration_ = 0.6f, pause_ = 0;
};

/// A quicker, shorter punch with a pause at the top.
class ORObstacleSpritePunch02 : public ORObstacleSpritePunch {
public:
    static ORObstacleSpritePunch02* create() { return engine::create<ORObstacleSpritePunch02>(); }
    bool init();
};

/// Three blades turning round a hub above the floor.
class ORObstacleSpriteFan : public ORObstacleSprite {
public:
    static ORObstacleSpriteFan* create() { return engine::create<ORObstacleSpriteFan>(); }
    bool init();
    void refresh() override;
    GLNode* getHub() const { return hub_; }

private:
    GLNode* hub_ = nullptr;
};

/// A trapdoor: its tile counts down and sinks, taking down whoever stands on it.
class ORObstacleSpriteSpring : public ORObstacleSprite {
public:
    static constexpr int kCountdownStart = 10;
    static constexpr float kCountdownStep = 0.125f;
    static constexpr float kArmDelay = 1.25f;
    static constexpr float kSinkTime = 0.8f;

    static ORObstacleSpriteSpring* create() { return engine::create<ORObstacleSpriteSpring>(); }
    bool init();
    void refresh() override;
    void dead() override;
    void roleRelive() override;
    void update(float dt) override;

    bool getCaught() const { return caught_; }
    bool getArmed() const { return armed_; }
    ScoreNode* getCountdown() const { return countdown_; }

private:
    void addCountdown();
    void catchTest();
    void caught();
    bool runnerOnTile() const;

    ScoreNode* countdown_ = nullptr;  // a child of the world container while the obstacle lives
    bool caught_ = false;
    bool armed_ = false;
};

/// A beam that jumps between three points on a post; nothing places it.
class ORObstacleSpriteLaser : public ORObstacleSprite {
public:
    static constexpr float kPostOffset = 99.528366f;
    static constexpr float kBeamInterval = 0.35f;

    static ORObstacleSpriteLaser* create() { return engine::create<ORObstacleSpriteLaser>(); }
    bool init();
    void refresh() override;
    ORObstaclePhysicsSprite* getBeam() const { return beam_; }
    int getBeamPoint() const { return beamPoint_; }

private:
    void showBeamPoint(int point);

    ORObstaclePhysicsSprite* beam_ = nullptr;
    std::array<engine::Vec2, 3> points_{};
    int beamPoint_ = 0;
};

/// The floor opens between its tile and the next and closes again.
class ORObstacleSpriteCrack : public ORObstacleSprite {
public:
    static constexpr float kOpening = 250;  // each tile's share of the gap
    static constexpr float kOpenTime = 1.5f;

    static ORObstacleSpriteCrack* create() { return engine::create<ORObstacleSpriteCrack>(); }
    bool init();
    void refresh() override;
    void dead() override;
    void update(float dt) override;

private:
    ORGroundSprite* nextTile() const;
};

/// Two balls that fall to the floor and bounce back up, one after the other.
class ORObstacleSpriteBounceBall : public ORObstacleSprite {
public:
    static ORObstacleSpriteBounceBall* create() { return engine::create<ORObstacleSpriteBounceBall>(); }
    bool init();
    void refresh() override;
    ORObstaclePhysicsSprite* getBall(int i) const { return balls_[size_t(i)]; }

private:
    std::array<ORObstaclePhysicsSprite*, 2> balls_{};
};

/// Seven blades that rise off the floor and come down again in a wave.
class ORObstacleSpriteSword : public ORObstacleSprite {
public:
    static constexpr int kBlades = 7;

    static ORObstacleSpriteSword* create() { return engine::create<ORObstacleSpriteSword>(); }
    bool init();
    void refresh() override;
    ORObstaclePhysicsSprite* getBlade(int i) const { return blades_[size_t(i)]; }

private:
    std::array<ORObstaclePhysicsSprite*, kBlades> blades_{};
};

/// Seven thorns that sink into the floor in a wave, wait and rise.
class ORObstacleSpriteThorn : public ORObstacleSprite {
public:
    static constexpr int kThorns = 7;
    static constexpr float kThornWidth = 71.42857f;

    static ORObstacleSpriteThorn* create() { return engine::create<ORObstacleSpriteThorn>(); }
    bool init();
    void refresh() override;
    ORObstaclePhysicsSprite* getThorn(int i) const { return thorns_[size_t(i)]; }

private:
    std::array<ORObstaclePhysicsSprite*, kThorns> thorns_{};
};

/// A turning ball that swells to eight times its width and shrinks again.
class ORObstacleSpriteExpandBall : public ORObstacleSprite {
public:
    static constexpr float kSmallWidth = 100, kLargeWidth = 800;
    static constexpr float kStepTime = 0.4f;

    static ORObstacleSpriteExpandBall* create() { return engine::create<ORObstacleSpriteExpandBall>(); }
    bool init();
    void refresh() override;
    ORObstaclePhysicsSprite* getBall() const { return ball_; }

private:
    ORObstaclePhysicsSprite* ball_ = nullptr;
};
