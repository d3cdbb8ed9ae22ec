// The games that autoplay knows: the kind of input each takes, where the blind search needs
// it a hint that reads the scene and puts the likeliest moves first, and the stars that the
// tests win with it (they replay every row through drive). A new game joins with one row.
#pragma once

#include <functional>
#include <vector>

#include "tools/autoplay/Moves.h"

namespace autoplay {

/// Reorders the open moves, best first; it may drop none.
using Hint = std::function<void(std::vector<Move>& moves)>;

struct GameEntry {
    int type;
    InputKind kind;
    int lanes = 0;
    Hint hint;  // may be empty
    int stars = 3;
};

const std::vector<GameEntry>& knownGames();

/// The entry of a game, or null for one that autoplay does not know.
const GameEntry* findGame(int type);

/// The Ladder's hint: towards the side from which the staircase goes on.
void ladderHint(std::vector<Move>& moves);
/// OnRush's hint: run on, turn back for a run-up, never tap while braking.
void onRushHint(std::vector<Move>& moves);

}  // namespace autoplay
