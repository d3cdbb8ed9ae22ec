// The coin counter at the top right of the screens that show coins. It follows the player's
// total through "EVENT_COIN_CHANGED", pops its icon when a coin was collected, and can count
// a gain up visibly.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class GLSPrite;
class VKLabel;

class GLCoinUI : public GLNode {
public:
    static GLCoinUI* create() { return engine::create<GLCoinUI>(); }
    GLCoinUI();
    ~GLCoinUI() override;
    bool init();

    /// The counter's width to the left of its right edge.
    float getLength() const;
    /// Adds the coins to the player's total at once and counts them up on screen over `duration`.
    void addCoinsWithAction(int coins, float duration);

private:
    void showCoins(engine::Object* sender);

    GLSPrite* icon_ = nullptr;
    VKLabel* count_ = nullptr;
};
