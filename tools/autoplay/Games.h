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
    /// Drive lines played after the win, for a game that no lack of input ever ends.
    const char* ending = "";
    /// Frames without a score that count as a death; 0 keeps the search's own measure.
    int stallFrames = 0;
};

const std::vector<GameEntry>& knownGames();

/// The entry of a game, or null for one that autoplay does not know.
const GameEntry* findGame(int type);

/// The Ladder's hint: towards the side from which the staircase goes on.
void ladderHint(std::vector<Move>& moves);
/// The stick game's hint: the charge whose stick ends nearest the next platform's dot.
void stickHeroHint(std::vector<Move>& moves);
/// The jumping game's hint: the move whose played-out flight passes the next pair best.
void jumpingFoolHint(std::vector<Move>& moves);
/// The TwoThree hint: taps over the cube before the planned landing.
void twoThreeHint(std::vector<Move>& moves);
/// The AA2 hint: throws when the figure would land clear of the others.
void aa2Hint(std::vector<Move>& moves);
/// The flying game's hint: through the next hoop from the side the hero is on.
void flappyHint(std::vector<Move>& moves);

/// The Kungfu hint: towards the enemy next to the hero.
void kungfuHint(std::vector<Move>& moves);

/// The CatGame hint: a tap when the shot would pass.
void catGameHint(std::vector<Move>& moves);
/// OnRush's hint: run on, turn back for a run-up, never tap while braking.
void onRushHint(std::vector<Move>& moves);

/// CrazyRun's hint: turn once the runner is in the middle of the coming piece.
void crazyRunHint(std::vector<Move>& moves);
/// The SwingRope hint: a throw when the previewed curve passes the next rope's tip.
void swingRopeHint(std::vector<Move>& moves);
/// The WalkAndRun hint: the pace that meets the coming balls later, or never.
void walkAndRunHint(std::vector<Move>& moves);

/// The boxing hint: from the side that no barrier blocks, now or after the punch.
void boxingHint(std::vector<Move>& moves);
/// The numbered ring's hint: a tap once the hero is inside its target's sector.
void colorNinja02Hint(std::vector<Move>& moves);
/// OneMoreDash's hint: dash when the ray out of the circle meets the next one.
void oneMoreDashHint(std::vector<Move>& moves);
/// The hoop game's hint: the holds whose jump passes the hoop's middle first.
void circleHint(std::vector<Move>& moves);

/// DoubleEater's hint: switch a hero that heads past its chicken or onto its bone.
void doubleEaterHint(std::vector<Move>& moves);
/// Relay's hint: the charge whose jump clears the next wall by the widest margin.
void relayHint(std::vector<Move>& moves);

/// MrJump's hint: jump when running on would crash soon.
void mrJumpHint(std::vector<Move>& moves);

/// The two-lane runner's hint: jump in the lane whose runner is due to take off.
void oneJumpHint(std::vector<Move>& moves);

/// FlyUp's hint: climb, tapping once the hero falls.
void flyUpHint(std::vector<Move>& moves);
/// SwingMan's hint: turn a little past the next gap's centre.
void swingManHint(std::vector<Move>& moves);

/// The cloud-climbing game's hint: steer under the next cloud up.
void jumpBallHint(std::vector<Move>& moves);
/// The pipe game's hint: flap once the hero sinks below the next gap's middle.
void flappyBirdHint(std::vector<Move>& moves);
/// The colour game's hint: over gaps and stronger enemies, into the weaker ones.
void ninjaHint(std::vector<Move>& moves);

/// CrashCar's hint: onto the other lane from the ninja met next.
void crashCarHint(std::vector<Move>& moves);
/// CrossRoad's hint: fast when a fast run past the next road meets no car.
void crossRoadHint(std::vector<Move>& moves);
/// The Thief hint: the pair of taps whose played-out flight lands on the next stage.
void thiefHint(std::vector<Move>& moves);

/// The numbered disc's hint: drop when the figure's sector will be under the top at landing.
void aaHint(std::vector<Move>& moves);

/// The shrinking rings' hint: out to the next ring once it is grey and clear of thorns.
void orbitumHint(std::vector<Move>& moves);
/// The sliding two-lane runner's hint: jump ground boxes and slide under raised ones.
void nerverDie02Hint(std::vector<Move>& moves);
/// The queue game's hint: towards the waiting figure around the queue, into the most room.
void greedySnakeHint(std::vector<Move>& moves);

/// The FillAll hint: towards the nearest unlit tile, away from the monsters.
void fillAllHint(std::vector<Move>& moves);
/// Drive lines that sweep the FillAll hero to and fro over the grid until it meets a monster.
const char* fillAllEnding();

/// The TrueMan hint: the ways that outlive the monsters' known paths for longest, near the middle.
void trueManHint(std::vector<Move>& moves);

/// The spiral's hint: a lap outward over the bone met next, or above the next chicken.
void orbitHeroHint(std::vector<Move>& moves);
/// The TwoRings hint: across to the other ring when a ball is about to meet the hero on its own.
void twoRingsHint(std::vector<Move>& moves);

}  // namespace autoplay
