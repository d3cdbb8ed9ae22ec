// drive's commands that open what no screen reaches: a scene by its number, and the spare
// screens and pieces by name, added on top of the running scene.
#include <functional>
#include <map>
#include <string>

#include "Classes/SceneManager.h"
#include "Classes/scene/BgVariousLayer.h"
#include "Classes/scene/HomeLayer.h"
#include "Classes/scene/MailLayer.h"
#include "Classes/scene/SceneBase/GLLandscapeView.h"
#include "Classes/scene/SceneBase/GLTestDrawPhysicsPoints.h"
#include "Classes/scene/SceneBase/GLTestLayer.h"
#include "Classes/scene/SettingLayer.h"
#include "Classes/scene/TarvelHomeLayer.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Parse.h"

namespace drive {

namespace {

constexpr int kShowZ = 20000;  // above every screen and dialog

const std::map<std::string, std::function<engine::Node*()>>& showcase() {
    static const std::map<std::string, std::function<engine::Node*()>> pieces = {
        {"carousel-home", [] { return HomeLayer::create(); }},
        {"mail", [] { return MailLayer::create(); }},
        {"paged-home", [] { return TarvelHomeLayer::create(); }},
        {"slideshow", [] { return BgVariousLayer::create(); }},
        {"settings", [] { return SettingLayer::create(); }},
        {"trace-points", [] { return GLTestDrawPhysicsPoints::create(); }},
        {"curved-clip", [] { return GLTestLayer::create(); }},
        {"stars-horizontal", [] { return GLLandscapeViewHorizontal::create(200, 0); }},
        {"stars-vertical", [] { return GLLandscapeViewVertical::create(); }},
        {"stars-2d", [] { return GLLandscapeView2D::create(); }},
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
    if (found == showcase().end() || !running) {
        return false;
    }
    if (engine::Node* piece = found->second()) {
        running->addChild(piece, kShowZ);
    }
    harness_.frames(1);
    return true;
}

}  // namespace drive
