// The cube of each type: plain, thorn, tall thorn, the spring that doubles the next jump,
// and the coin and score cubes that nothing generates.
#pragma once

#include "Classes/scene/TwoThree/TTCubeSprite.h"

class GLCoinSprite;

class TTNormalCubeSprite : public TTCubeSprite {
public:
    static TTNormalCubeSprite* create() { return engine::create<TTNormalCubeSprite>(); }
    bool init();
    void activate() override;
};

class TTKillCubeSprite : public TTCubeSprite {
public:
    static TTKillCubeSprite* create() { return engine::create<TTKillCubeSprite>(); }
    bool init();
    void activate() override;
    void activateAction() override {}

protected:
    using TTCubeSprite::init;
    /// Becomes the dead cube and breaks, leaving debris of that scale.
    void breakDown(float debrisScale);
};

class TTSuperKillCubeSprite : public TTKillCubeSprite {
public:
    static TTSuperKillCubeSprite* create() { return engine::create<TTSuperKillCubeSprite>(); }
    bool init();
    void activate() override;
    /// Drawn for a run up and right: mirrored on the other runs.
    void appear(bool bigTwice) override;
};

class TTTwiceTimesForStepCubeSprite : public TTCubeSprite {
public:
    static TTTwiceTimesForStepCubeSprite* create() { return engine::create<TTTwiceTimesForStepCubeSprite>(); }
    bool init();
    void refershInfo() override;
    void activate() override;
    void activateAction() override;
    void appear(bool bigTwice) override;
    engine::Sprite* getAnim() const { return anim_; }

private:
    void addAnim();
    engine::Sprite* anim_ = nullptr;  // a child of the cube
};

class TTCoinCubeSprite : public TTCubeSprite {
public:
    static TTCoinCubeSprite* create() { return engine::create<TTCoinCubeSprite>(); }
    bool init();
    void refershInfo() override;
    void activate() override;

private:
    GLCoinSprite* coin_ = nullptr;  // a child of the cube
};

class TTPlusScoreCubeSprite : public TTCubeSprite {
public:
    static TTPlusScoreCubeSprite* create() { return engine::create<TTPlusScoreCubeSprite>(); }
    bool init();
    void refershInfo() override;
    void activate() override;
    int getValue() const { return value_; }

private:
    int value_ = 1;
};

class TTMinusScoreCubeSprite : public TTCubeSprite {
public:
    static TTMinusScoreCubeSprite* create() { return engine::create<TTMinusScoreCubeSprite>(); }
    bool init();
    void refershInfo() override;
    void activate() override;
    int getValue() const { return value_; }

private:
    int value_ = 1;
};
