/*
 * Lists the inputs open at a moment and plays the chosen one on a session, writing the same
 * touches down as drive commands. Each touch goes to both the script and the session, while waits
 * run at once but are only summed, to be written before the next touch or when the script is read.
 * The held finger's state lives in the recorder, and movesOf learns of it through its `holding`
 * argument.
 */
#include "tools/autoplay/Moves.h"

#include <fmt/format.h>

#include "tools/autoplay/Session.h"

namespace autoplay {

namespace {

Move tapAt(float x, float y) {
    return {MoveKind::Tap, x, y};
}

constexpr Move kShortWait{MoveKind::Wait, 0, 0, 0, 0, 1};

/// The middle of lane `lane` of `lanes` equal ones, as a fraction of the side they share.
float laneMiddle(int lane, int lanes) {
    // Lane 1 of 4 gives 1.5 / 4 = 0.375 of the side.
    return (float(lane) + 0.5f) / float(lanes);
}

}  // namespace

std::vector<Move> movesOf(InputKind kind, int lanes, bool holding, float width, float height) {
    float cx = width / 2, cy = height / 2;
    // The whole-segment wait comes first for every kind. Order matters to the hints: ladderHint
    // takes moves[0] as the wait and moves[1] and moves[2] as the left and right taps.
    std::vector<Move> moves{Move{}};
    switch (kind) {
        case InputKind::Tap:
            moves.push_back(tapAt(cx, cy));
            break;
        case InputKind::Side:
            moves.push_back(tapAt(width / 4, cy));
            moves.push_back(tapAt(width * 3 / 4, cy));
            break;
        case InputKind::Hold:
            moves.push_back(holding ? Move{MoveKind::Release} : Move{MoveKind::Press, cx, cy});
            break;
        case InputKind::Swipe:
            // Up, down, left, right; both axes use a quarter of the width, so all four swipes are
            // equally long.
            for (auto [dx, dy] : {std::pair{0.f, 1.f}, {0.f, -1.f}, {-1.f, 0.f}, {1.f, 0.f}}) {
                moves.push_back({MoveKind::Swipe, cx, cy, dx * width / 4, dy * width / 4});
            }
            break;
        case InputKind::Charge:
            for (int frames = kChangeFrames; frames <= kMaxChargeFrames; ++frames) {
                moves.push_back({MoveKind::Charge, cx, cy, 0, 0, frames});
            }
            break;
        case InputKind::Lane:
            moves.push_back(kShortWait);
            for (int lane = 0; lane < lanes; ++lane) {
                moves.push_back(tapAt(width * laneMiddle(lane, lanes), cy));
            }
            break;
        case InputKind::Row:
            moves.push_back(kShortWait);
            for (int row = 0; row < lanes; ++row) {
                moves.push_back(tapAt(cx, height * laneMiddle(row, lanes)));
            }
            break;
    }
    return moves;
}

void Recorder::play(Session& session, const Move& move) {
    switch (move.kind) {
        case MoveKind::Wait:
            wait(session, move.frames > 0 ? move.frames : kBeginFrames);
            break;
        case MoveKind::Tap:
            line(fmt::format("down {:g} {:g}", move.x, move.y));
            session.down(move.x, move.y);
            // Three frames down and three up fill one segment, so the next touch begins six frames
            // after this one.
            wait(session, kChangeFrames);
            line(fmt::format("up {:g} {:g}", move.x, move.y));
            session.up(move.x, move.y);
            wait(session, kBeginFrames - kChangeFrames);
            break;
        case MoveKind::Press:
            line(fmt::format("down {:g} {:g}", move.x, move.y));
            session.down(move.x, move.y);
            holding_ = true;
            // A Release move carries no position, so the finger must go up where it was pressed.
            holdX_ = move.x, holdY_ = move.y;
            wait(session, kBeginFrames);
            break;
        case MoveKind::Release:
            line(fmt::format("up {:g} {:g}", holdX_, holdY_));
            session.up(holdX_, holdY_);
            holding_ = false;
            wait(session, kBeginFrames);
            break;
        case MoveKind::Charge:
            line(fmt::format("down {:g} {:g}", move.x, move.y));
            session.down(move.x, move.y);
            wait(session, move.frames);
            line(fmt::format("up {:g} {:g}", move.x, move.y));
            session.up(move.x, move.y);
            wait(session, kBeginFrames);
            break;
        case MoveKind::Swipe: {
            float ex = move.x + move.dx, ey = move.y + move.dy;
            line(fmt::format("down {:g} {:g}", move.x, move.y));
            session.down(move.x, move.y);
            wait(session, kChangeFrames);
            line(fmt::format("move {:g} {:g}", ex, ey));
            session.move(ex, ey);
            wait(session, kChangeFrames);
            line(fmt::format("up {:g} {:g}", ex, ey));
            session.up(ex, ey);
            // A swipe takes nine frames in all, three after each of its touches.
            wait(session, kChangeFrames);
            break;
        }
    }
}

void Recorder::wait(Session& session, int frames) {
    session.frames(frames);
    pendingWait_ += frames;
}

void Recorder::line(const std::string& text) {
    // Adjoining waits merge here: a tap's last 3 frames and a following 6-frame wait become one
    // "wait 9".
    if (pendingWait_ > 0) {
        lines_ << "wait " << pendingWait_ << '\n';
        pendingWait_ = 0;
    }
    lines_ << text << '\n';
}

// The trailing wait is added to the returned text only and stays pending, so reading the script
// midway does not disturb the recording.
std::string Recorder::script() const {
    std::string text = fmt::format("game {}\n", gameType_) + lines_.str();
    if (pendingWait_ > 0) {
        text += fmt::format("wait {}\n", pendingWait_);
    }
    return text;
}

}  // namespace autoplay
