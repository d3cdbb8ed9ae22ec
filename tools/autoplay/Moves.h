// The inputs that the search tries, each a whole segment of frames played with human
// fingers, and the drive script that records them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace autoplay {

class Session;

/// What kind of input a game takes; each kind offers a few moves at every segment.
/// Lane: a tap in the middle of one of `lanes` columns side by side, from the left.
/// Row: a tap in the middle of one of `lanes` rows stacked one above the other, from the bottom.
/// Lanes that play at once want taps timed for each, so both kinds also offer a wait of one
/// frame, which moves the next tap off the grid of whole segments.
/// Charge: a press held for a chosen number of frames, then released.
enum class InputKind { Tap, Side, Hold, Swipe, Lane, Row, Charge };

enum class MoveKind { Wait, Tap, Press, Release, Swipe, Charge };

struct Move {
    MoveKind kind = MoveKind::Wait;
    float x = 0, y = 0;    // where the finger goes down
    float dx = 0, dy = 0;  // how far a swipe goes
    int frames = 0;        // how long a charge holds, or a wait lasts (0: a segment)

    bool operator==(const Move&) const = default;
};

/// Frames between two changes of a finger, and between two touches beginning.
constexpr int kChangeFrames = 3;
constexpr int kBeginFrames = 6;
/// The longest charge that the search tries.
constexpr int kMaxChargeFrames = 100;

/// The moves open at this moment: `holding` says whether a finger is down.
std::vector<Move> movesOf(InputKind kind, int lanes, bool holding, float width, float height);

/// Plays moves on a session and writes them down as drive commands.
class Recorder {
public:
    explicit Recorder(int gameType) : gameType_(gameType) {}

    void play(Session& session, const Move& move);
    bool holding() const { return holding_; }
    /// "game TYPE" and then the touches and waits.
    std::string script() const;

private:
    void wait(Session& session, int frames);
    void line(const std::string& text);

    int gameType_;
    std::ostringstream lines_;
    int pendingWait_ = 0;
    bool holding_ = false;
    float holdX_ = 0, holdY_ = 0;
};

}  // namespace autoplay
