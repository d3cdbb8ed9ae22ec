// The energy dots of TwoRings: a set of fifteen spreads from the centre onto a circle just
// inside the big ring; clearing a set starts the next turn with a fresh one.
#pragma once

#include "engine/scene/Node.h"

class TREnergyNode : public engine::Node {
public:
    static TREnergyNode* create(float radius, int count) {
        return engine::create<TREnergyNode>(radius, count);
    }
    bool init(float radius, int count);

    static constexpr float kSpreadTime = 0.5f;
    static constexpr float kStopTime = 0.2f;
    static constexpr float kRateHeight = 250;
    static constexpr float kRateFade = 0.3f;
    static constexpr uint8_t kRateOpacity = 150;

    void startGame();
    void stopGame();
    void generateNewEnergyDots(bool placeAtOnce);
    /// The new turn's number, large and faint at the centre.
    void showScoreRate();
    /// The height of the turn's number: smaller for numbers of three digits or more.
    static float rateHeight(int turn);
    void update(float dt) override;

private:
    bool powerDotWanted(int turn, bool placed) const;

    float radius_ = 0;
    int count_ = 0;
};
