// drive's commands that act: frames, touches, keys, games and stored values.
#include <algorithm>

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/util/UserData.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Parse.h"

namespace drive {

namespace {

constexpr int kLoadingFrames = 60 * 20;  // far beyond the loading screen's own pace
constexpr int kSwitchFrames = 10;

// Before the first scene the type is None, which counts as still loading.
bool loaded() {
    SceneType type = SceneManager::getInstance()->getSceneType();
    return type != SceneType::None && type != SceneType::Loading;
}

}  // namespace

// The argument count was checked against the command table, so the handlers index their words
// without looking.
bool Driver::wait(const Words& words) {
    auto frames = parseInteger(words[1]);
    if (!frames || *frames < 0) {
        return false;
    }
    // Capped while still a long, so that the narrowing to int cannot overflow.
    harness_.frames(int(std::min<long>(*frames, 1'000'000'000)));
    return true;
}

// Serves down, move and up. The finger is 0 when left out, but one that does not parse makes the
// command bad.
bool Driver::touch(const Words& words) {
    auto x = parseNumber(words[1]);
    auto y = parseNumber(words[2]);
    auto finger = words.size() > 3 ? parseInteger(words[3]) : std::optional<long>(0);
    if (!x || !y || !finger || *finger < 0) {
        return false;
    }
    if (words[0] == "down") {
        harness_.down(*x, *y, int(*finger));
    } else if (words[0] == "move") {
        harness_.move(*x, *y, int(*finger));
    } else {
        harness_.up(*x, *y, int(*finger));
    }
    return true;
}

bool Driver::tap(const Words& words) {
    auto x = parseNumber(words[1]);
    auto y = parseNumber(words[2]);
    if (!x || !y) {
        return false;
    }
    harness_.tap(*x, *y);
    return true;
}

bool Driver::key(const Words& words) {
    if (words[0] == "back") {
        harness_.back();
    } else if (words[0] == "background") {
        // Both the harness and the application are told, here and on the way back.
        harness_.background();
        application_.background();
    } else {
        harness_.foreground();
        application_.foreground();
    }
    return true;
}

// Goes to a game by way of Home, even from another game, so that the running scene changes on each
// leg. The number is only checked for range, not for being a known game.
bool Driver::game(const Words& words) {
    auto type = parseInteger(words[1]);
    if (!type || *type < 0 || *type > 100000) {
        return false;
    }
    finishLoading();
    SceneManager* scenes = SceneManager::getInstance();
    if (scenes->getSceneType() != SceneType::Home) {
        scenes->gotoScene(SceneType::Home);
        runUntilSceneChanges();
    }
    auto game = static_cast<GameType>(*type);
    // The choice is stored before the Game scene is asked for, so it is in place when the switch
    // happens.
    GlobalData::getInstance()->setGameType(game);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(game));
    scenes->gotoScene(SceneType::Game);
    runUntilSceneChanges();
    return true;
}

bool Driver::set(const Words& words) {
    auto value = parseInteger(words[2]);
    // Checked before narrowing: 2147483648 is refused, not wrapped to a negative number.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
        return false;
    }
    engine::keyValueStore().setInt(words[1], int(*value));
    engine::keyValueStore().flush();
    return true;
}

// Runs single frames until a scene past loading is up, or for 1200 frames at most; it returns in
// both cases.
void Driver::finishLoading() {
    for (int i = 0; i < kLoadingFrames && !loaded(); ++i) {
        harness_.frames(1);
    }
}

// Called after gotoScene, it takes the scene still running as the old one and stops at the first
// frame that shows another. If the scene had already changed by then, all ten frames would run.
void Driver::runUntilSceneChanges() {
    engine::Scene* before = engine::director().runningScene();
    for (int i = 0; i < kSwitchFrames && engine::director().runningScene() == before; ++i) {
        harness_.frames(1);
    }
}

}  // namespace drive
