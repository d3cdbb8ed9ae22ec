/*
 * Maps a GameType to a function that builds its game layer. createGameLayerBase walks the constant
 * table kLayers and calls the function of the first row whose type matches. A row either points at
 * the build template, which allocates, initialises and autoreleases the layer here, or wraps the
 * create function of the layer's own class in a lambda. The factory keeps no reference to what it
 * builds, so the caller has to take care of the result.
 */
#include "Classes/scene/SceneBase/GameLayerBaseFactory.h"

#include <array>
#include <new>

#include "Classes/scene/AA/AAAGameLayer.h"
#include "Classes/scene/AA2/AA2GameLayer.h"
#include "Classes/scene/Battle/BattleGameLayerBase.h"
#include "Classes/scene/Boxing/BoxingGameLayer.h"
#include "Classes/scene/CatGame/CatGameGameLayerBase.h"
#include "Classes/scene/Circle/CircleGameLayer.h"
#include "Classes/scene/ColorNinja02/ColorNinja2GameLayer.h"
#include "Classes/scene/CrashCar/CrashCarGameLayer.h"
#include "Classes/scene/CrazyRun/CrazyRunGameLayer.h"
#include "Classes/scene/CrossGrids/CrossGridsGameLayer.h"
#include "Classes/scene/CrossRoad/CrossRoadGameLayer.h"
#include "Classes/scene/DodgeBall/DodgeBallGameLayer.h"
#include "Classes/scene/Dorvin5/BallDash/BallDashGameLayer.h"
#include "Classes/scene/DoubleEater/DoubleEaterGameLayer.h"
#include "Classes/scene/FillAll/FillAllGameLayerBase.h"
#include "Classes/scene/Flappy/FlappyGameLayerBase.h"
#include "Classes/scene/FlappyBird/FlappyBirdGameLayer.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"
#include "Classes/scene/GreedySnake/GreedySnakeGameLayer.h"
#include "Classes/scene/JumpBall/JumpBallGameLayer.h"
#include "Classes/scene/JumpingFool/JumpingFoolGameLayer.h"
#include "Classes/scene/Kungfu/KungfuGameLayer.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "Classes/scene/MrJump/MrJumpGameLayer.h"
#include "Classes/scene/NerverDie02/NerverDie02GameLayer.h"
#include "Classes/scene/Ninja/NinjaGameLayer.h"
#include "Classes/scene/OnRush/OnRushGameLayerBase.h"
#include "Classes/scene/OneJump/OneJumpGameLayer.h"
#include "Classes/scene/OneMoreDash/OneMoreDashGameLayer.h"
#include "Classes/scene/OrbitHero/OrbitHeroGameLayer.h"
#include "Classes/scene/Orbitum/OrbitumGameLayerBase.h"
#include "Classes/scene/Relay/RelayGameLayerBase.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SpiderMan/SpiderManGameLayer.h"
#include "Classes/scene/StickHero/StickHeroGameLayer.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"
#include "Classes/scene/SwingRope/SwingRopeGameLayer.h"
#include "Classes/scene/Thief/ThiefGameLayer.h"
#include "Classes/scene/TrueMan/TrueManGameLayer.h"
#include "Classes/scene/TwoRings/TwoRingsGameLayer.h"
#include "Classes/scene/TwoThree/TwoThreeGameLayerBase.h"
#include "Classes/scene/WalkAndRun/WalkAndRunGameLayer.h"

namespace {

/// Builds a layer without throwing: null when it cannot be allocated or its init fails.
template <class T>
GameLayerBase* build() {
    // With std::nothrow a failed allocation gives a null pointer; plain new would throw, and the
    // test below would never see the failure.
    T* layer = new (std::nothrow) T();
    if (!layer) {
        return nullptr;
    }
    // The call goes through T, so it picks the init without arguments that the game's class
    // offers, not the init(bool) that GameLayerBase declares.
    if (!layer->init()) {
        // The layer has not been autoreleased yet, so it must be freed here. If its init had
        // already registered it as GameLayerBase::instance, the base destructor clears that
        // pointer again.
        delete layer;
        return nullptr;
    }
    // Only a layer that initialised gets this far. The pool now holds the reference, so the caller
    // must add the layer to a parent or retain it to keep it.
    layer->autorelease();
    return layer;
}

struct LayerRow {
    GameType type;
    // A plain function pointer, which lets the whole table be a compile-time constant. The lambdas
    // in the table capture nothing and so convert to it. They spell out the GameLayerBase* return
    // type because a lambda that returned a pointer to the game's own class would not convert.
    GameLayerBase* (*build)();
};

// One line per game; a type without a line has no layer.
constexpr std::array kLayers{
    LayerRow{GameType::Ladder, []() -> GameLayerBase* { return LadderGameLayerBase::create(true); }},
    LayerRow{GameType::LadderManual, []() -> GameLayerBase* { return LadderGameLayerBase::create(false); }},
    LayerRow{GameType::StickHero, build<StickHeroGameLayer>},
    LayerRow{GameType::JumpingFool, build<JumpingFoolGameLayer>},
    LayerRow{GameType::TwoThree, []() -> GameLayerBase* { return TwoThreeGameLayerBase::create(); }},
    LayerRow{GameType::AA2, []() -> GameLayerBase* { return AA2GameLayer::create(); }},
    LayerRow{GameType::Flappy, []() -> GameLayerBase* { return FlappyGameLayerBase::create(); }},
    LayerRow{GameType::CatGame, []() -> GameLayerBase* { return CatGameGameLayerBase::create(); }},
    LayerRow{GameType::Kungfu, []() -> GameLayerBase* { return KungfuGameLayer::create(); }},
    LayerRow{GameType::OnRush, build<OnRushGameLayerBase>},
    LayerRow{GameType::MrJump, build<MrJumpGameLayer>},
    LayerRow{GameType::CrazyRun, []() -> GameLayerBase* { return CrazyRunGameLayer::create(); }},
    LayerRow{GameType::Boxing, build<BoxingGameLayer>},
    LayerRow{GameType::ColorNinja02, build<ColorNinja2GameLayer>},
    LayerRow{GameType::SwingRope, build<SwingRopeGameLayer>},
    LayerRow{GameType::OneMoreDash, build<OneMoreDashGameLayer>},
    LayerRow{GameType::DoubleEater, build<DoubleEaterGameLayer>},
    LayerRow{GameType::OneJump, []() -> GameLayerBase* { return OneJumpGameLayer::create(); }},
    LayerRow{GameType::FlyUp, []() -> GameLayerBase* { return FlyUpGameLayerBase::create(); }},
    LayerRow{GameType::SwingMan, []() -> GameLayerBase* { return SwingManGameLayerBase::create(); }},
    LayerRow{GameType::JumpBall, build<JumpBallGameLayer>},
    LayerRow{GameType::Circle, build<CircleGameLayer>},
    LayerRow{GameType::DodgeBall, build<DodgeBallGameLayer>},
    LayerRow{GameType::WalkAndRun, build<WalkAndRunGameLayer>},
    LayerRow{GameType::FlappyBird, build<FlappyBirdGameLayer>},
    LayerRow{GameType::Ninja, build<NinjaGameLayer>},
    LayerRow{GameType::CrashCar, build<CrashCarGameLayer>},
    LayerRow{GameType::Relay, build<RelayGameLayerBase>},
    LayerRow{GameType::AA, build<AAAGameLayer>},
    LayerRow{GameType::Orbitum, build<OrbitumGameLayerBase>},
    LayerRow{GameType::NerverDie02, build<NerverDie02GameLayer>},
    LayerRow{GameType::CrossRoad, build<CrossRoadGameLayer>},
    LayerRow{GameType::GreedySnake, build<GreedySnakeGameLayer>},
    LayerRow{GameType::FillAll, build<FillAllGameLayerBase>},
    LayerRow{GameType::Thief, build<ThiefGameLayer>},
    LayerRow{GameType::TrueMan, build<TrueManGameLayer>},
    LayerRow{GameType::SpiderMan, build<SpiderManGameLayer>},
    LayerRow{GameType::Battle, build<BattleGameLayerBase>},
    LayerRow{GameType::BallDash, build<BallDashGameLayer>},
    LayerRow{GameType::CrossGrids, build<CrossGridsGameLayer>},
    LayerRow{GameType::OrbitHero, []() -> GameLayerBase* { return OrbitHeroGameLayer::create(); }},
    LayerRow{GameType::TwoRings, build<TwoRingsGameLayer>},
};

}  // namespace

GameLayerBaseFactory* GameLayerBaseFactory::getInstance() {
    // Constructed on the first call and kept until the program ends.
    static GameLayerBaseFactory factory;
    return &factory;
}

GameLayerBase* GameLayerBaseFactory::createGameLayerBase(GameType type) {
    // The rows need no particular order, but with two rows for one type the first would win.
    // LadderManual, for example, fails on the first row, matches the second and gets the ladder
    // layer from create(false).
    for (const LayerRow& row : kLayers) {
        if (row.type == type) {
            // This can be null too, when the allocation or the init failed, so a null answer does
            // not tell the caller which case it was.
            return row.build();
        }
    }
    return nullptr;
}
