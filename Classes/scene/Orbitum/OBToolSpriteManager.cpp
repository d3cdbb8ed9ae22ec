/*
 * Picks a tool type by weight and builds the matching object. createRand() joins the two steps and
 * ignores the count it is given. The weight table is filled once in the constructor, and the sum
 * taken there bounds every draw.
 */
#include "Classes/scene/Orbitum/OBToolSpriteManager.h"

#include <cstdlib>

#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"

OBToolSpriteManager* OBToolSpriteManager::getInstance() {
    return singleton::firstUse<OBToolSpriteManager>([] { return new OBToolSpriteManager(); });
}

// Coin and Clear have no entry, so the draw never yields them; create() can still make them on
// request.
OBToolSpriteManager::OBToolSpriteManager() : infos_{{OBToolType::Enemy, 90, 0}, {OBToolType::Score, 45, 0}} {
    for (const OBToolInfo& info : infos_) {
        weightSum_ += info.weight;
    }
}

// Walks the running sum of weights until it passes the draw. Out of 135, draws 0 to 89 give Enemy
// and 90 to 134 give Score: 90 is not below 90, but it is below 135.
OBToolType OBToolSpriteManager::getRandTypeByWeight() {
    const int draw = int(lrand48() % weightSum_);
    int sum = 0;
    for (const OBToolInfo& info : infos_) {
        sum += info.weight;
        if (draw < sum) {
            lastType_ = info.type;
            return info.type;
        }
    }
    // Not reached while weightSum_ equals the total of the table's weights.
    engine::check(false, "no tool weight covers the draw");
    lastType_ = infos_.front().type;
    return lastType_;
}

OBToolSprite* OBToolSpriteManager::create(OBToolType type) {
    OBToolSprite* tool = nullptr;
    switch (type) {
        case OBToolType::Enemy:
            tool = OBToolSpriteEnemy::create();
            break;
        case OBToolType::Score:
            tool = OBToolSpriteScore::create();
            break;
        case OBToolType::Coin:
            tool = OBToolSpriteCoin::create();
            break;
        case OBToolType::Clear:
            tool = OBToolSpriteClear::create();
            break;
    }
    if (!engine::check(tool != nullptr, "unknown tool type")) {
        return nullptr;
    }
    // Needed because type_ starts as Enemy: without it a score dot would be counted and listed as
    // a thorn.
    tool->setToolType(type);
    return tool;
}

OBToolSprite* OBToolSpriteManager::createRand(int) {
    return create(getRandTypeByWeight());
}
