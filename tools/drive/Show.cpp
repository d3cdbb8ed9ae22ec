// drive's show command: opens a piece that no screen of the game reaches over the running
// scene, so that it can be looked at and tried.
#include <functional>
#include <map>

#include "Classes/SceneManager.h"
#include "Classes/scene/FriendCode/FriendCodeLayer.h"
#include "Classes/scene/SceneBase/GLContinueDialog.h"
#include "Classes/view/QDDialog.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"

namespace drive {

namespace {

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

const std::map<std::string, Piece>& pieces() {
    static const std::map<std::string, Piece> table = {
        {"continue", {true, [] { return GLContinueDialog::create(0); }}},
        {"friendcode", {false, [] { return FriendCodeLayer::create(); }}},
        {"videobutton", {false, [] { return withButtons([](BaseLayer* l) { l->addGetCoinVideButton(); }); }}},
        {"friendcodebutton",
         {false, [] { return withButtons([](BaseLayer* l) { l->addFriendCodeButton(); }); }}},
        {"settingbutton", {false, [] { return withButtons([](BaseLayer* l) { l->addSettingButton(); }); }}},
    };
    return table;
}

}  // namespace

bool Driver::show(const Words& words) {
    auto found = pieces().find(words[1]);
    engine::Scene* scene = engine::director().runningScene();
    if (found == pieces().end() || !scene ||
        (found->second.inGameOnly && SceneManager::getInstance()->getSceneType() != SceneType::Game)) {
        return false;
    }
    engine::Node* piece = found->second.make();
    if (auto* dialog = dynamic_cast<QDDialog*>(piece)) {
        dialog->runEnter(EnterType::Immediately);
    } else if (piece) {
        scene->addChild(piece);
    }
    return piece != nullptr;
}

}  // namespace drive
