// The player's persistent values: switches, the chosen game and hero, coins, one-time
// flags, each game's records and the hero unlock flags. Everything lives in the engine's
// key-value store, and every write is flushed at once, or, inside a UserDataBatch, with
// the others of that batch.
#pragma once

#include <string>
#include <string_view>

#include "Classes/GameType.h"
#include "Classes/util/UserDataType.h"

class UserData {
public:
    static UserData* getInstance();

    Model getmodelByType(UserDataType type) const;
    int getValue(UserDataType type) const;
    void setValue(UserDataType type, int value);
    /// Neither clamps: callers check first that the coins suffice.
    void addValue(UserDataType type, int delta);
    void minusValue(UserDataType type, int delta);

    float getValueFloat(UserDataType type) const;
    void setValueFloat(UserDataType type, float value);
    void addValueFloat(UserDataType type, float delta);
    void minusValueFloat(UserDataType type, float delta);
    std::string getStringValue(UserDataType type) const;
    void setStringValue(UserDataType type, std::string_view value);

    Model getGameObjectModel(GameType game, GameObjectType type) const;
    int getGameObjectValue(GameType game, GameObjectType type) const;
    void setGameObectValue(GameType game, GameObjectType type, int value);

    /// Hero 0 is owned from the start; every other hero once unlocked.
    bool getHeroUnlocked(int id) const;
    void unlockHero(int id);

private:
    UserData() = default;
};

/// The writes made while a batch lives become durable together when the outermost batch
/// ends: a step of play that changes several values keeps all of them or none.
class UserDataBatch {
public:
    UserDataBatch();
    ~UserDataBatch();
    UserDataBatch(const UserDataBatch&) = delete;
    UserDataBatch& operator=(const UserDataBatch&) = delete;
};
