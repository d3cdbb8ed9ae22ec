// A runner of the colour game: the hero or an enemy, with a strength from 1 to 5. Every game
// deals the five strengths to five colours anew; the hero's middle strength keeps colour 3.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class NIRunner : public GLRoleSprite {
public:
    static constexpr int kRanks = 5;
    static constexpr int kHeroRank = 3;
    static constexpr float kHeight = 120;
    static constexpr float kBodyFactor = 0.8f;

    /// The colour of each strength: that of rank r is s_vRanks[r - 1].
    static std::vector<int> s_vRanks;
    /// Deals the colours of this game.
    static void shuffleRanks();
    /// The two colours weaker than the hero, side by side, for the instruction card.
    static engine::Node* generateListRankNode();
    /// The enemy animation's variant that draws a colour other than the hero's.
    static int variantOf(int colour);

    virtual int getRank() const { return rank_; }
    void changeRank(int rank);
    /// Blinks for ever.
    void shark();

protected:
    /// Body factors of the colour game, and the rank.
    void initRunner(int rank);

private:
    int rank_ = 1;
};
