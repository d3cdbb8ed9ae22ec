/*
 * Maps each type to a store key and a default, and reads and writes numbers and texts through the
 * key-value store. Every write is flushed at once.
 */
#include "helper/GameDataHelper.h"

#include <cstdio>

#include "engine/io/KeyValueStore.h"

namespace {

// A row has a default for both kinds of value; getValue uses the number and getStringValue the
// text.
struct Default {
    GameDataHelperType type;
    int number;
    const char* text;
};

constexpr Default kDefaults[] = {
    {GameDataHelperType::AdTurn, 6, ""},
    {GameDataHelperType::CommentTurn, 50, ""},
    {GameDataHelperType::BannerWeights, 0, "100,0"},
    {GameDataHelperType::InterstitialWeights, 0, "100,0,0"},
    {GameDataHelperType::VideoWeights, 0, "0,0,100"},
};

}  // namespace

GameDataHelper* GameDataHelper::getInstance() {
    static auto* instance = new GameDataHelper();  // lives for the whole run
    return instance;
}

GameModel GameDataHelper::getmodelByType(GameDataHelperType type) const {
    char key[48];
    // The key contains the enum's number, so renumbering GameDataHelperType would make saved
    // values turn up under other types. The longest int still fits in the buffer.
    std::snprintf(key, sizeof key, "GameDataHelperKey_2_%d", static_cast<int>(type));
    for (const Default& entry : kDefaults) {
        if (entry.type == type) {
            return {key, entry.number, entry.text};
        }
    }
    // Types without a row start at 0 and an empty text.
    return {key, 0, ""};
}

int GameDataHelper::getValue(GameDataHelperType type) const {
    GameModel model = getmodelByType(type);
    return engine::keyValueStore().getInt(model.key, model.intDefault);
}

void GameDataHelper::setValue(GameDataHelperType type, int value) {
    engine::keyValueStore().setInt(getmodelByType(type).key, value);
    engine::keyValueStore().flush();
}

int GameDataHelper::addValue(GameDataHelperType type, int amount) {
    // An unset value counts from its default: adding 1 to a fresh AdTurn stores 7. The answer is
    // read back from the store.
    setValue(type, getValue(type) + amount);
    return getValue(type);
}

int GameDataHelper::minusValue(GameDataHelperType type, int amount) {
    return addValue(type, -amount);
}

std::string GameDataHelper::getStringValue(GameDataHelperType type) const {
    GameModel model = getmodelByType(type);
    return engine::keyValueStore().getString(model.key, model.textDefault);
}

void GameDataHelper::setStringValue(GameDataHelperType type, const std::string& text) {
    engine::keyValueStore().setString(getmodelByType(type).key, text);
    engine::keyValueStore().flush();
}
