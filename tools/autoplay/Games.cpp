#include "tools/autoplay/Games.h"

#include "Classes/GameType.h"

namespace autoplay {

namespace {

const std::vector<GameEntry>& games() {
    static const std::vector<GameEntry> table = {
        {toInt(GameType::Ladder), InputKind::Side, 0, ladderHint},
        {toInt(GameType::LadderManual), InputKind::Side, 0, ladderHint},
        // Ends, once the walk is over, on the longest stick, which overshoots every platform.
        {toInt(GameType::JumpingFool), InputKind::Tap, 0, jumpingFoolHint},
        {toInt(GameType::StickHero), InputKind::Charge, 0, stickHeroHint,
         "wait 120\ndown 540 960\nwait 100\nup 540 960\n"},
    };
    return table;
}

}  // namespace

const GameEntry* findGame(int type) {
    for (const GameEntry& entry : games()) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace autoplay
