/*
 * Keeps the indicator on screen in one static pointer: show() sets it, and hide() or the
 * destructor clears it. The pointer does not own the indicator, which hangs in the scene as a
 * child.
 */
#include "helper/share/LoadingActivity.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {
constexpr float kFlowerScale = 1.5f;
constexpr float kTurnTime = 1;  // seconds a turn
}  // namespace

void LoadingActivity::show() {
    engine::Scene* scene = engine::director().runningScene();
    if (instance_ || !scene) {
        return;
    }
    LoadingActivity* shown = engine::create<LoadingActivity>();
    if (!shown) {
        return;
    }
    instance_ = shown;
    scene->addChild(shown);
}

void LoadingActivity::hide() {
    // The pointer is cleared before the removal, so the destructor finds nothing left to reset.
    if (LoadingActivity* shown = std::exchange(instance_, nullptr)) {
        shown->removeFromParent();
    }
}

bool LoadingActivity::init() {
    engine::Size window = engine::director().visibleSize();
    engine::Vec2 centre{window.width / 2, window.height / 2};
    engine::Sprite* board = engine::Sprite::create("text_board.png");
    board->setPosition(centre);
    addChild(board);
    engine::Sprite* flower = engine::Sprite::create("juhua.png");
    flower->setPosition(centre);
    flower->setScale(kFlowerScale);
    flower->run(engine::repeatForever(engine::rotateBy(kTurnTime, 360)));
    addChild(flower);
    return true;
}

LoadingActivity::~LoadingActivity() {
    // Covers an indicator that goes away with its scene, without hide(); the comparison keeps an
    // older one from clearing the pointer to its successor.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}
