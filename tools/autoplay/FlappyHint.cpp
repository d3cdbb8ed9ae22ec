// The flying game's hint: keep the hero on one side of the next hoop's line until it is
// inside the hoop's span, then send it across to the other side, and away from the thorns.
#include <algorithm>

#include "Classes/scene/Flappy/FLHoopGroup.h"
#include "Classes/scene/Flappy/FLHoopSprite.h"
#include "Classes/scene/Flappy/FLRoleSprite.h"
#include "Classes/scene/Flappy/FlappyGameLayerBase.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kClearance = 40;  // beyond the hero's half height from the hoop's line
constexpr float kDeadband = 20;
constexpr float kSafeBottom = 330, kSafeTop = 130;  // inside the thorn strips

/// The first hoop whose span the hero has not yet left and that it has not passed.
FLHoopSprite* nextHoop(const FLHoopGroup& group, float heroLeft) {
    for (const auto& hoop : group.getLiveHoops()) {
        float right = hoop->worldPosition().x + hoop->getFactSize(false).width / 2;
        if (!hoop->getRolePassed() && right > heroLeft) {
            return hoop.get();
        }
    }
    return nullptr;
}

/// The height the hero should make for.
float wantedHeight(const FLRoleSprite& hero, FLHoopSprite* hoop) {
    float height = engine::director().visibleSize().height;
    float y = hero.worldPosition().y, half = hero.getFactSize(false).height / 2;
    float wanted = height / 2 + 200;
    if (hoop) {
        float line = hoop->positionY();
        auto* horizontal = dynamic_cast<FLHorHoopSprite*>(hoop);
        int side = horizontal ? horizontal->getSideCount() : 0;
        bool above = side == 0 ? y > line : side < 0;
        wanted = above ? line + half + kClearance : line - half - kClearance;
    }
    return std::clamp(wanted, kSafeBottom + half, height - kSafeTop - half);
}

}  // namespace

void flappyHint(std::vector<Move>& moves) {
    FlappyGameLayerBase* layer = FlappyGameLayerBase::instance;
    if (!layer || !layer->getRoleSprite() || !layer->getHoopGroup() || moves.size() < 2) {
        return;
    }
    const FLRoleSprite& hero = *layer->getRoleSprite();
    float heroLeft = hero.worldPosition().x - hero.getFactSize(false).width / 2;
    float wanted = wantedHeight(hero, nextHoop(*layer->getHoopGroup(), heroLeft));
    float y = hero.worldPosition().y;
    bool goingUp = hero.getDirection() == FLRoleSprite::Up;
    bool tap =
        !layer->getGameStart() || (goingUp && y > wanted + kDeadband) || (!goingUp && y < wanted - kDeadband);
    if (tap) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
