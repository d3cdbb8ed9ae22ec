#include "Classes/scene/SceneBase/GameLayerBaseFactory.h"

#include <array>
#include <new>

#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "Classes/scene/MrJump/MrJumpGameLayer.h"
#include "Classes/scene/OnRush/OnRushGameLayerBase.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"

namespace {

/// Builds a layer without throwing: null when it cannot be allocated or its init fails.
template <class T>
GameLayerBase* build() {
    T* layer = new (std::nothrow) T();
    if (!layer) {
        return nullptr;
    }
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

struct LayerRow {
    GameType type;
    GameLayerBase* (*build)();
};

// One line per game; a type without a line has no layer.
constexpr std::array kLayers{
    LayerRow{GameType::Ladder, []() -> GameLayerBase* { return LadderGameLayerBase::create(true); }},
    LayerRow{GameType::LadderManual, []() -> GameLayerBase* { return LadderGameLayerBase::create(false); }},
    LayerRow{GameType::OnRush, build<OnRushGameLayerBase>},
    LayerRow{GameType::MrJump, build<MrJumpGameLayer>},
};

}  // namespace

GameLayerBaseFactory* GameLayerBaseFactory::getInstance() {
    static GameLayerBaseFactory factory;
    return &factory;
}

GameLayerBase* GameLayerBaseFactory::createGameLayerBase(GameType type) {
    for (const LayerRow& row : kLayers) {
        if (row.type == type) {
            return row.build();
        }
    }
    return nullptr;
}
