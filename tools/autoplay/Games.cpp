#include "tools/autoplay/Games.h"

#include "Classes/GameType.h"

namespace autoplay {

namespace {

const std::vector<GameEntry>& games() {
    static const std::vector<GameEntry> table = {
        {toInt(GameType::Ladder), InputKind::Side, 0, ladderHint},
        {toInt(GameType::LadderManual), InputKind::Side, 0, ladderHint},
        {toInt(GameType::OnRush), InputKind::Tap, 0, onRushHint},
        {toInt(GameType::MrJump), InputKind::Tap, 0, nullptr},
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
