// What runs on an Orbitum ring besides the hero: thorns that kill on contact and score dots
// worth 10, and two kinds that this build never makes, a coin and a clearing wave. Tools
// circle their ring more slowly than the hero and are swallowed with it.
#pragma once

#include <string>

#include "Classes/scene/Orbitum/OBRoleSprite.h"

class OBCircleSprite;

enum class OBToolType : int { Enemy = 1, Score = 2, Coin = 3, Clear = 4 };

class OBToolSprite : public OBRoleSprite {
public:
    static constexpr float kScale = 0.75f;
    static constexpr float kAnglePerSecond = 75;
    static constexpr float kFadeInTime = 1;

    /// The tool's picture, then the running figure's set-up and a touchable body.
    bool init(const std::string& picture);

    virtual void collisiedByLead() {}
    virtual OBToolType getToolType() const { return type_; }
    virtual void setToolType(OBToolType type) { type_ = type; }
    virtual int getSameTypeCount() const { return sameTypeCount_; }
    virtual void setSameTypeCount(int count) { sameTypeCount_ = count; }

    void startWithTieCircle(OBCircleSprite* ring, float angle);

private:
    OBToolType type_ = OBToolType::Enemy;
    int sameTypeCount_ = 0;
};

class OBToolSpriteEnemy : public OBToolSprite {
public:
    static OBToolSpriteEnemy* create() { return engine::create<OBToolSpriteEnemy>(); }
    bool init() { return OBToolSprite::init("ob_thorn.png"); }
    void collisiedByLead() override;
};

class OBToolSpriteScore : public OBToolSprite {
public:
    static constexpr int kPoints = 10;
    /// A run counter of dots taken one after the other; it changes no points.
    static int s_curScore;
    static int s_preAddTypeCount;
    static void resetCounters();

    static OBToolSpriteScore* create() { return engine::create<OBToolSpriteScore>(); }
    bool init() { return OBToolSprite::init("ob_score.png"); }
    void collisiedByLead() override;

private:
    void showPoints();
};

class OBToolSpriteCoin : public OBToolSprite {
public:
    static OBToolSpriteCoin* create() { return engine::create<OBToolSpriteCoin>(); }
    bool init();
    void collisiedByLead() override;

private:
    class GLCoinSprite* coin_ = nullptr;  // a hidden child
};

class OBToolSpriteClear : public OBToolSprite {
public:
    static OBToolSpriteClear* create() { return engine::create<OBToolSpriteClear>(); }
    bool init() { return OBToolSprite::init("la_clear.png"); }
    void collisiedByLead() override;
};
