// drive's commands that open what no screen reaches: a scene by its number, and the spare
// screens, dialogs, buttons and views by name, opened over the running scene so that they can be
// looked at and tried (the continue offer only in a game, as it reaches for the game layer).
#include <functional>
#include <map>
#include <string>

#include "Classes/SceneManager.h"
#include "Classes/scene/BgVariousLayer.h"
#include "Classes/scene/FriendCode/FriendCodeLayer.h"
#include "Classes/scene/HomeLayer.h"
#include "Classes/scene/MailLayer.h"
#include "Classes/scene/SceneBase/GLContinueDialog.h"
#include "Classes/scene/SceneBase/GLLandscapeView.h"
#include "Classes/scene/SceneBase/GLTestDrawPhysicsPoints.h"
#include "Classes/scene/SceneBase/GLTestLayer.h"
#include "Classes/scene/SettingLayer.h"
#include "Classes/scene/TarvelHomeLayer.h"
#include "Classes/view/QDDialog.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Parse.h"

namespace drive {

namespace {

constexpr int kShowZ = 20000;  // above every screen and dialog

// A plain layer that holds the adders' buttons.
engine::Node* withButtons(const std::function<void(BaseLayer*)>& add) {
    BaseLayer* layer = BaseLayer::create();
    add(layer);
    return layer;
}

struct Piece {
    bool inGameOnly;  // it reaches for the running game layer
    std::function<engine::Node*()> make;
};

const std::map<std::string, Piece>& showcase() {
    static const std::map<std::string, Piece> pieces = {
        {"carousel-home", {false, [] { return HomeLayer::create(); }}},
        {"mail", {false, [] { return MailLayer::create(); }}},
        {"paged-home", {false, [] { return TarvelHomeLayer::create(); }}},
        {"slideshow", {false, [] { return BgVariousLayer::create(); }}},
        {"settings", {false, [] { return SettingLayer::create(); }}},
        {"trace-points", {false, [] { return GLTestDrawPhysicsPoints::create(); }}},
        {"curved-clip", {false, [] { return GLTestLayer::create(); }}},
        {"stars-horizontal", {false, [] { return GLLandscapeViewHorizontal::create(200, 0); }}},
        {"stars-vertical", {false, [] { return GLLandscapeViewVertical::create(); }}},
        {"stars-2d", {false, [] { return GLLandscapeView2D::create(); }}},
        {"continue", {true, [] { return GLContinueDialog::create(0); }}},
        {"friendcode", {false, [] { return FriendCodeLayer::create(); }}},
        {"videobutton", {false, [] { return withButtons([](BaseLayer* l) { l->addGetCoinVideButton(); }); }}},
        {"friendcodebutton",
         {false, [] { return withButtons([](BaseLayer* l) { l->addFriendCodeButton(); }); }}},
        {"settingbutton", {false, [] { return withButtons([](BaseLayer* l) { l->addSettingButton(); }); }}},
    };
    return pieces;
}

}  // namespace

bool Driver::scene(const Words& words) {
    auto type = parseInteger(words[1]);
    if (!type || *type < 1 || *type > 7) {
        return false;
    }
    finishLoading();
    SceneManager::getInstance()->gotoScene(static_cast<SceneType>(*type));
    runUntilSceneChanges();
    return true;
}

bool Driver::show(const Words& words) {
    auto found = showcase().find(words[1]);
    engine::Scene* running = engine::director().runningScene();
    if (found == showcase().end() || !running ||
        (found->second.inGameOnly && SceneManager::getInstance()->getSceneType() != SceneType::Game)) {
        return false;
    }
    engine::Node* piece = found->second.make();
    if (auto* dialog = dynamic_cast<QDDialog*>(piece)) {
        dialog->runEnter(EnterType::Immediately);
    } else if (piece) {
        running->addChild(piece, kShowZ);
    }
    harness_.frames(1);
    return piece != nullptr;
}

}  // namespace drive
