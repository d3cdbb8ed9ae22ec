#include "tools/autoplay/Games.h"

#include "Classes/GameType.h"

namespace autoplay {

const std::vector<GameEntry>& knownGames() {
    static const std::vector<GameEntry> table = {
        {toInt(GameType::Ladder), InputKind::Side, 0, ladderHint, 3},
        {toInt(GameType::LadderManual), InputKind::Side, 0, ladderHint, 3},
        {toInt(GameType::JumpingFool), InputKind::Tap, 0, jumpingFoolHint, 3},
        // Ends, once the walk is over, on the longest stick, which overshoots every platform.
        {toInt(GameType::StickHero), InputKind::Charge, 0, stickHeroHint, 3,
         "wait 120\ndown 540 960\nwait 100\nup 540 960\n"},
        {toInt(GameType::TwoThree), InputKind::Tap, 0, twoThreeHint, 3},
        {toInt(GameType::AA2), InputKind::Tap, 0, aa2Hint, 3},
        {toInt(GameType::Flappy), InputKind::Tap, 0, flappyHint, 3},
        {toInt(GameType::Kungfu), InputKind::Swipe, 0, kungfuHint, 3},
        {toInt(GameType::CatGame), InputKind::Tap, 0, catGameHint, 3},
        {toInt(GameType::OnRush), InputKind::Tap, 0, onRushHint, 3},
        {toInt(GameType::MrJump), InputKind::Tap, 0, mrJumpHint, 3},
        {toInt(GameType::CrazyRun), InputKind::Tap, 0, crazyRunHint, 3},
        {toInt(GameType::Boxing), InputKind::Side, 0, boxingHint, 3},
        {toInt(GameType::ColorNinja02), InputKind::Tap, 0, colorNinja02Hint, 3},
        {toInt(GameType::SwingRope), InputKind::Tap, 0, swingRopeHint, 3},
        // Touches dash as they begin; holding them on shifts when the next ones can come.
        {toInt(GameType::OneMoreDash), InputKind::Charge, 0, oneMoreDashHint, 3},
        {toInt(GameType::DoubleEater), InputKind::Side, 0, doubleEaterHint, 3},
        {toInt(GameType::OneJump), InputKind::Row, 2, oneJumpHint, 3},
        {toInt(GameType::FlyUp), InputKind::Tap, 0, flyUpHint, 3},
        {toInt(GameType::SwingMan), InputKind::Tap, 0, swingManHint, 3},
        {toInt(GameType::JumpBall), InputKind::Lane, 12, jumpBallHint, 3},
        {toInt(GameType::Circle), InputKind::Charge, 0, circleHint, 3},
        {toInt(GameType::DodgeBall), InputKind::Tap, 0, nullptr, 3},
        {toInt(GameType::WalkAndRun), InputKind::Hold, 0, walkAndRunHint, 3},
        {toInt(GameType::FlappyBird), InputKind::Tap, 0, flappyBirdHint, 3},
        {toInt(GameType::Ninja), InputKind::Tap, 0, ninjaHint, 3},
        {toInt(GameType::CrashCar), InputKind::Tap, 0, crashCarHint, 3},
        {toInt(GameType::Relay), InputKind::Charge, 0, relayHint, 3},
        {toInt(GameType::AA), InputKind::Tap, 0, aaHint, 3},
        {toInt(GameType::Orbitum), InputKind::Tap, 0, orbitumHint, 3},
        // Five rows, so that each half of both lanes has one.
        {toInt(GameType::NerverDie02), InputKind::Row, 5, nerverDie02Hint, 3},
        {toInt(GameType::CrossRoad), InputKind::Hold, 0, crossRoadHint, 3},
        {toInt(GameType::GreedySnake), InputKind::Swipe, 0, greedySnakeHint, 3},
        // No lack of input ends a round; sweeping the grid meets a monster.
        {toInt(GameType::FillAll), InputKind::Swipe, 0, fillAllHint, 3, fillAllEnding(), 60 * 40},
        {toInt(GameType::Thief), InputKind::Tap, 0, thiefHint, 3},
        {toInt(GameType::TrueMan), InputKind::Swipe, 0, trueManHint, 3},
        // Chickens may be out of reach for over ten seconds while the runner keeps clear of bones.
        {toInt(GameType::OrbitHero), InputKind::Tap, 0, orbitHeroHint, 3, "", 60 * 15},
        {toInt(GameType::TwoRings), InputKind::Tap, 0, twoRingsHint, 3},
    };
    return table;
}

const GameEntry* findGame(int type) {
    for (const GameEntry& entry : knownGames()) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace autoplay
