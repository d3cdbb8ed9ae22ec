// The game as drive runs it, without a window: the same launch, seed and way into a game, so
// that a script found here plays the same in drive.
#pragma once

#include <string>

#include "Classes/GameApplication.h"
#include "tests/support/Harness.h"

namespace autoplay {

struct SessionOptions {
    long seed = 1;
    int width = 540, height = 960;
    std::string resourceRoot;
};

/// What the search reads after each move.
struct Observation {
    int frame = 0;
    int score = 0;
    bool playing = false;  // the game scene runs and its layer is neither paused nor stopped
};

class Session {
public:
    explicit Session(const SessionOptions& options);
    ~Session();

    /// drive's `game TYPE`: loading finished, the home grid, then the game until its scene shows.
    void enterGame(int type);
    void frames(int count) { harness_.frames(count); }
    void down(float x, float y, int finger = 0) { harness_.down(x, y, finger); }
    void move(float x, float y, int finger = 0) { harness_.move(x, y, finger); }
    void up(float x, float y, int finger = 0) { harness_.up(x, y, finger); }
    Observation observe() const;
    /// The window in design units.
    float width() const;
    float height() const;

private:
    void runUntilSceneChanges();

    harness::Harness harness_;
    GameApplication application_;
};

}  // namespace autoplay
