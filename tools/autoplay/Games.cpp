#include "tools/autoplay/Games.h"

#include "Classes/GameType.h"

namespace autoplay {

const std::vector<GameEntry>& knownGames() {
    static const std::vector<GameEntry> table = {
        {toInt(GameType::Ladder), InputKind::Side, 0, ladderHint, 3},
        {toInt(GameType::LadderManual), InputKind::Side, 0, ladderHint, 3},
        {toInt(GameType::OnRush), InputKind::Tap, 0, onRushHint, 3},
        {toInt(GameType::MrJump), InputKind::Tap, 0, nullptr, 2},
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
