#include "Classes/GamePhysics.h"

#include <algorithm>
#include <array>

#include "Classes/GameInfoManager.h"

namespace {

/// Games that no screen lists and the registry leaves out, but whose rules need contacts.
constexpr std::array kRowlessPhysicsGames = {GameType::Battle, GameType::BallDash};

}  // namespace

PhysicsType gamePhysicsType(GameType type) {
    if (std::ranges::find(kRowlessPhysicsGames, type) != kRowlessPhysicsGames.end()) {
        return PhysicsType::EngineStepped;
    }
    const auto& rows = GameInfoManager::getInstance()->gameInfos;
    auto row = rows.find(type);
    return row == rows.end() ? PhysicsType::None : row->second.physicsType;
}
