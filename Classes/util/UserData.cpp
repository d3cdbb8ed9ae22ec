#include "Classes/util/UserData.h"

#include <cstdio>

#include "engine/io/KeyValueStore.h"

namespace {

struct Default {
    UserDataType type;
    int value;
};

constexpr Default kDefaults[] = {
    {UserDataType::MusicOn, 1},
    {UserDataType::EffectsOn, 1},
    {UserDataType::LastGameType, toInt(GameType::None)},
};

constexpr int kFirstHero = 0;

int defaultOf(UserDataType type) {
    for (const Default& entry : kDefaults) {
        if (entry.type == type) {
            return entry.value;
        }
    }
    return 0;
}

template <typename... Numbers>
std::string formatKey(const char* format, Numbers... numbers) {
    char key[64];
    std::snprintf(key, sizeof key, format, numbers...);
    return key;
}

std::string heroKey(int id) {
    return formatKey("hero_unlocked__2_%d", id);
}

engine::KeyValueStore& store() {
    return engine::keyValueStore();
}

int batchDepth = 0;  // open UserDataBatch scopes

/// Makes the writes durable, or leaves them to the batch that is open.
void commit() {
    if (batchDepth == 0) {
        store().flush();
    }
}

}  // namespace

UserData* UserData::getInstance() {
    static auto* instance = new UserData();  // lives for the whole run
    return instance;
}

Model UserData::getmodelByType(UserDataType type) const {
    return {formatKey("UserDataKey__2_%d", static_cast<int>(type)), defaultOf(type)};
}

int UserData::getValue(UserDataType type) const {
    Model model = getmodelByType(type);
    return store().getInt(model.key, model.defaultValue);
}

void UserData::setValue(UserDataType type, int value) {
    store().setInt(getmodelByType(type).key, value);
    commit();
}

void UserData::addValue(UserDataType type, int delta) {
    setValue(type, getValue(type) + delta);
}

void UserData::minusValue(UserDataType type, int delta) {
    setValue(type, getValue(type) - delta);
}

float UserData::getValueFloat(UserDataType type) const {
    Model model = getmodelByType(type);
    return store().getFloat(model.key, static_cast<float>(model.defaultValue));
}

void UserData::setValueFloat(UserDataType type, float value) {
    store().setFloat(getmodelByType(type).key, value);
    commit();
}

void UserData::addValueFloat(UserDataType type, float delta) {
    setValueFloat(type, getValueFloat(type) + delta);
}

void UserData::minusValueFloat(UserDataType type, float delta) {
    setValueFloat(type, getValueFloat(type) - delta);
}

std::string UserData::getStringValue(UserDataType type) const {
    return store().getString(getmodelByType(type).key);
}

void UserData::setStringValue(UserDataType type, std::string_view value) {
    store().setString(getmodelByType(type).key, value);
    commit();
}

Model UserData::getGameObjectModel(GameType game, GameObjectType type) const {
    return {formatKey("GameObjectType_%d_%d", toInt(game), static_cast<int>(type)), 0};
}

int UserData::getGameObjectValue(GameType game, GameObjectType type) const {
    Model model = getGameObjectModel(game, type);
    return store().getInt(model.key, model.defaultValue);
}

void UserData::setGameObectValue(GameType game, GameObjectType type, int value) {
    store().setInt(getGameObjectModel(game, type).key, value);
    commit();
}

bool UserData::getHeroUnlocked(int id) const {
    return store().getBool(heroKey(id), id == kFirstHero);
}

void UserData::unlockHero(int id) {
    store().setBool(heroKey(id), true);
    commit();
}

UserDataBatch::UserDataBatch() {
    ++batchDepth;
}

UserDataBatch::~UserDataBatch() {
    if (--batchDepth == 0) {
        store().flush();
    }
}
