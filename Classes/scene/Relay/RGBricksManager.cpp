/*
 * Builds obstacles by kind and picks the next kind at random from a table of weights and minimum
 * counts. createRand() draws by weight, throws away the draws its rules forbid, remembers the
 * accepted kind and hands it to create(). Calling create() directly leaves that memory untouched,
 * so a kind asked for outright does not affect the next draw.
 */
#include "Classes/scene/Relay/RGBricksManager.h"

#include <cstdlib>

#include "Classes/scene/Relay/RGBricksMovers.h"
#include "Classes/scene/Relay/RGBricksNode.h"
#include "Classes/scene/Relay/RGBricksRings.h"
#include "Classes/scene/Relay/RGBricksUpdown.h"
#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"

using T = RGBricksType;

RGBricksManager* RGBricksManager::getInstance() {
    return singleton::firstUse<RGBricksManager>([] { return new RGBricksManager(); });
}

RGBricksManager::RGBricksManager()
    : infos_{{T::Node, 2, 0},     {T::NodeUpdown, 2, 0}, {T::Ferris, 1, 2},
             {T::CenterUD, 1, 2}, {T::CircleTO, 1, 2},   {T::Bow, 1, 2}} {}

RGBricksBaseNode* RGBricksManager::create(RGBricksType type) {
    switch (type) {
        case T::Node:
            return RGBricksNode::create();
        case T::NodeUpdown:
            return RGBricksNodeUpdown::create();
        case T::DoubleUpdown:
            return RGBricksDoubleUpdown::create();
        case T::Ferris:
            return RGBricksFerris::create();
        case T::CenterUD:
            return RGBricksCenterUD::create();
        case T::CircleTO:
            return RGBricksCircleTO::create();
        case T::ParLines:
            return RGBricksParLines::create();
        case T::Bow:
            return RGBricksBow::create();
        case T::None:
            break;
    }
    engine::check(false, "create");
    return nullptr;
}

RGBricksType RGBricksManager::getRandTypeByWeight() const {
    int total = 0;
    for (const RGBricksInfo& info : infos_) {
        total += info.weight;
    }
    // The weights add up to 8, so r is 0 to 7; r = 4 gets past the running sums 2 and 4 and stops
    // at 5, giving Ferris.
    const int r = int(lrand48() % total);
    int sum = 0;
    for (const RGBricksInfo& info : infos_) {
        sum += info.weight;
        if (sum > r) {
            return info.type;
        }
    }
    return infos_.back().type;
}

const RGBricksInfo* RGBricksManager::getBricksInfo(RGBricksType type) const {
    for (const RGBricksInfo& info : infos_) {
        if (info.type == type) {
            return &info;
        }
    }
    return nullptr;
}

RGBricksBaseNode* RGBricksManager::createRand(int count) {
    RGBricksType type;
    // The loop can end because two kinds have minCount 0 and lastType_ rules out at most one of
    // them. With count 0 and Node dealt last, only NodeUpdown gets through.
    do {
        type = getRandTypeByWeight();
    } while (getBricksInfo(type)->minCount > count || type == lastType_);
    lastType_ = type;
    return create(type);
}
