// The search for a winning run: a depth-first walk over segments of input in which every
// branch is a forked copy of the game, so that going back costs nothing. A death (the game
// layer paused or stopped, or no score for a while) sends the walk back one segment, and
// further each time the game keeps dying at the same depth. Only the newest checkpoints are
// kept; the older ones let go of their copies. Runs are deterministic: one copy plays at a
// time, in a fixed order of moves.
#pragma once

#include <optional>
#include <string>

#include "tools/autoplay/Games.h"
#include "tools/autoplay/Session.h"

namespace autoplay {

struct SearchOptions {
    int targetScore = 0;
    int stallFrames = 60 * 8;  // no score for this long counts as a death
    int keptCheckpoints = 48;  // how far back a dead end can be undone
    long budget = 200'000;     // segments tried in all
};

/// The winning script, or nothing when none was found.
std::optional<std::string> search(Session& session, const GameEntry& game, const SearchOptions& options);

}  // namespace autoplay
