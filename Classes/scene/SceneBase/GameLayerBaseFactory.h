// Builds the game layer of a GameType: the one place that knows every game's layer.
#pragma once

#include "Classes/GameType.h"

class GameLayerBase;

class GameLayerBaseFactory {
public:
    static GameLayerBaseFactory* getInstance();

    /// A new autoreleased layer whose init has run, or null for a type without a layer or
    /// a layer that could not be built.
    GameLayerBase* createGameLayerBase(GameType type);

private:
    GameLayerBaseFactory() = default;
};
