// The Ladder's power-ups: the base that carries a picture circling over its shadow, and one
// class for each kind, with what it does when placed on a new row and when the leader takes it.
#pragma once

#include <functional>
#include <string>

#include "Classes/AnimManager.h"
#include "Classes/scene/Ladder/LAPropController.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class GLCoinSprite;

class LAPropNode : public engine::Node {
public:
    bool init() { return true; }

    virtual void activate() {}
    virtual void appearEffect() {}
    virtual void initImage(const std::string& file);
    virtual void initText(const std::string& text);
    virtual void initAnimType(AnimType type);
    virtual int getAppearRow() const { return appearRow_; }
    virtual LAPropType getPropType() const { return type_; }
    virtual void setPropType(LAPropType type) { type_ = type; }
    void setAppearRow(int row) { appearRow_ = row; }

    void addShadowAndAction(engine::Sprite* sprite);
    /// Calls `each` for the rows first to last, last lowered to the newest generated row.
    static void activeNextFewRows(int first, int last, const std::function<void(int)>& each);
    static void changeSceneSpeed(float factor, float rampIn, float hold, float rampOut);

private:
    int appearRow_ = 0;
    LAPropType type_ = LAPropType::None;
};

class LACoinPropNode : public LAPropNode {
public:
    bool init();
    void activate() override;

private:
    GLCoinSprite* coin_ = nullptr;  // a child of the holder
};

class LARolePropNode : public LAPropNode {
public:
    bool init();
    void activate() override;
};

class LAStickPropNode : public LAPropNode {
public:
    bool init();
    void activate() override;
};

class LARunAutoPropNode : public LAPropNode {
public:
    bool init();
    void appearEffect() override;
    void activate() override;

    static bool isActiveGlRow(int row);
    static bool isAutoJumpingRow(int row);
    static bool isFilledNumberAfterEnd(int row);

    static bool s_isActive;
    static int s_startTargetGlRow, s_endTargetGlRow;
};

class LAFillAllEmptyPropNode : public LAPropNode {
public:
    bool init();
    void appearEffect() override;
    void activate() override;

    static bool isActiveGlRow(int row);
    /// Fills every live row up to `targetRow` and keeps filling new rows up to it.
    static void s_activate(int targetRow);

    static bool s_isActive;
    static int s_toEnVisibleGlRow;
};

class LATwoStepPropNode : public LAPropNode {
public:
    bool init();
    void activate() override;

    static bool isActive() { return s_isActive; }
    static void disActive() { s_isActive = false; }

    static bool s_isActive;
};

class LAFillNextRowPropNode : public LAPropNode {
public:
    bool init();
    void appearEffect() override;
    void activate() override;

    static bool isActiveGlRow(int row);

    static int s_startEffectRow, s_endEffectRow;
};

class LASlowDownPropNode : public LAPropNode {
public:
    bool init();
    void appearEffect() override;
    void activate() override;

    static int s_endEffectRow;
};

class LASpeedUpPropNode : public LAPropNode {
public:
    bool init();
    void appearEffect() override;
    void activate() override;

    static int s_endEffectRow;
};

/// Resets the flags and rows that the prop kinds share.
void resetLadderPropState();
