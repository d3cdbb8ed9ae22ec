// Toasts over the running scene: one per name while it lives, shown again once it has gone.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "helper/share/ToastUtil.h"
#include "tests/support/Harness.h"

namespace {

int toastsShown(engine::Scene* scene) {
    int count = 0;
    for (engine::Node* child : scene->children()) {
        count += dynamic_cast<ToastText*>(child) ? 1 : 0;
    }
    return count;
}

TEST(Toasts, OneToastPerNameWhileItLives) {
    harness::Harness game;
    engine::Scene* scene = engine::Scene::create();
    game.run(scene);
    ToastUtil& toasts = *ToastUtil::getInstance();
    toasts.showTextWithFileName("text_tryagainlater.png", true);
    game.seconds(0.5f);
    toasts.showTextWithFileName("text_tryagainlater.png", true);  // still alive: ignored
    toasts.showTextWithFileName("text_errorcode.png", true);      // another name shows too
    game.frames(1);
    EXPECT_EQ(toastsShown(scene), 2);
    game.seconds(1.2f);  // the first has gone 1.6 s after it came
    EXPECT_EQ(toasts.aliveCount("text_tryagainlater.png"), 0);
    toasts.showTextWithFileName("text_tryagainlater.png", true);
    game.frames(1);
    EXPECT_EQ(toasts.aliveCount("text_tryagainlater.png"), 1);
    game.seconds(2);
    EXPECT_EQ(toastsShown(scene), 0);
}

TEST(Toasts, AToastThatStaysGoesWithItsScene) {
    harness::Harness game;
    game.run(engine::Scene::create());
    ToastUtil& toasts = *ToastUtil::getInstance();
    toasts.showTextWithFileName("text_notowncode.png", false);
    game.seconds(5);
    toasts.showTextWithFileName("text_notowncode.png", false);
    EXPECT_EQ(toastsShown(engine::director().runningScene()), 1);
    engine::director().replaceScene(engine::Scene::create());
    game.frames(2);
    EXPECT_EQ(toasts.aliveCount("text_notowncode.png"), 0);
}

}  // namespace
