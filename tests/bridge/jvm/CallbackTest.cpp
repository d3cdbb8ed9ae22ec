// The host's calls into the game, made by Java through the exported names, and what they do.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "helper/GameController.h"
#include "helper/GameDataHelper.h"
#include "helper/PlatformUtil.h"
#include "helper/share/ADHelper.h"
#include "helper/share/ADLayer.h"
#include "helper/share/ToastUtil.h"
#include "platform/jni/JniStrings.h"
#include "tests/bridge/LoopbackServer.h"
#include "tests/bridge/TestPictures.h"
#include "tests/bridge/jvm/JavaMachine.h"
#include "tests/support/Harness.h"

namespace {

using Calls = std::vector<std::string>;

// Each callback is called through its Java declaration, so the exported name and the signature are
// tested along with the effect. The Java machine is shared between tests, which is why its pending
// exceptions, local references and output are checked or cleared around each one.
class Callbacks : public ::testing::Test {
protected:
    void SetUp() override {
        host = testing_jvm::hostClass();
        env = testing_jvm::env();
        // The test's thread does not return to Java between calls, so local references would pile
        // up. The frame collects them, and TearDown drops them together.
        ASSERT_EQ(env->PushLocalFrame(64), JNI_OK);
        for (const char* name : {"EVENT_SHARED_FORGAME_SUCCESS", "EVENT_VIDEO_COMPLETED_FORUNLOCKGAME",
                                 "EVENT_VIDEO_FAILED_GLOBAL", "EVENT_COMMENT_SUCCESS"}) {
            engine::NotificationCenter::instance().add(
                this, name, [this, name](engine::Object*) { posted.push_back(name); });
        }
        // Discards what the machine printed earlier, so that the search for warnings in TearDown
        // covers this test alone.
        testing_jvm::takeMachineOutput();
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAll(this);
        EXPECT_FALSE(env->ExceptionCheck());
        env->PopLocalFrame(nullptr);
        EXPECT_EQ(testing_jvm::takeMachineOutput().find("WARNING"), std::string::npos);
    }
    // Calls the Java native method as the app would, then checks that nothing was left pending.
    template <class... Args>
    void fire(const char* name, const char* signature, Args... args) {
        // A name or signature that does not match gives null. The assertion then leaves only this
        // helper, and the exception still pending is reported in TearDown.
        jmethodID method = env->GetStaticMethodID(host, name, signature);
        ASSERT_NE(method, nullptr) << name;
        env->CallStaticVoidMethod(host, method, args...);
        EXPECT_FALSE(env->ExceptionCheck()) << name;
        // Cleared even after a failure, since most JNI calls are not allowed while an exception is
        // pending.
        env->ExceptionClear();
    }

    JNIEnv* env = nullptr;
    jclass host = nullptr;
    Calls posted;
};

TEST_F(Callbacks, EveryCallbackIsFoundAndDoesItsWork) {
    using Type = GameDataHelperType;
    GameDataHelper& data = *GameDataHelper::getInstance();
    // The second text is null to show that Java may leave one out: it must arrive as an empty text
    // and not stop the settings after it, such as the banner setting of 2.
    fire("resetGameInfo", "(IILjava/lang/String;Ljava/lang/String;I)V", jint(3), jint(20),
         platform::toJava(env, "50,50"), static_cast<jstring>(nullptr), jint(2));
    EXPECT_EQ(GameController::getInstance()->getAdShowTurn(), 3);
    EXPECT_EQ(GameController::getInstance()->getCommentTurn(), 20);
    EXPECT_EQ(data.getValue(Type::BannerOpenTimes), 2);
    EXPECT_EQ(data.getStringValue(Type::BannerWeights), "50,50");
    EXPECT_EQ(data.getStringValue(Type::InterstitialWeights),
              "");  // a null text is an empty one, which passes
    // This callback carries no video weights, so the stored ones stand.
    EXPECT_EQ(data.getStringValue(Type::VideoWeights), "0,100");

    // Arming the purpose comes first, because a success that no one is waiting for posts nothing.
    GameController::getInstance()->readyForShare(VKShareType::Game);
    fire("shareSuccess", "()V");
    fire("shareSuccess", "()V");  // the purpose is spent
    EXPECT_EQ(posted, Calls{"EVENT_SHARED_FORGAME_SUCCESS"});

    GameController::getInstance()->readyForComment();
    engine::NotificationCenter::instance().post("EVENT_ENTERBACKGROUND");
    fire("shareFailOrCancell", "()V");  // clears the armed rating too
    engine::NotificationCenter::instance().post("EVENT_ENTERFOREGROUND");

    fire("videoADFinished", "()V");  // nobody asked: nothing
    PlatformUtil::getInstance()->readyShowVideoAD(VKVideoType::UnlockGame);
    fire("videoADFinished", "()V");
    // The finished video spent its request, so a new one is made before the skip. The skip adds no
    // event to the list, and the failure after it posts the global one.
    PlatformUtil::getInstance()->readyShowVideoAD(VKVideoType::UnlockGame);
    fire("videoADSkipped", "()V");
    fire("videoADFailed", "()V");
    fire("getPhotoFinish", "()V");
    // Text outside ASCII has to pass the conversion from Java without leaving an exception.
    fire("logMessage", "(Ljava/lang/String;)V", platform::toJava(env, "\xe4\xbd\xa0\xe5\xa5\xbd"));
    EXPECT_EQ(posted, (Calls{"EVENT_SHARED_FORGAME_SUCCESS", "EVENT_VIDEO_COMPLETED_FORUNLOCKGAME",
                             "EVENT_VIDEO_FAILED_GLOBAL"}));
    // Each of the two video requests sends 8 and then 4. No banner was shown in this test, so none
    // is sent again after the finished video.
    EXPECT_EQ(testing_jvm::takeCalls(),
              (Calls{"handlerMsg 8", "handlerMsg 4", "handlerMsg 8", "handlerMsg 4"}));
}

TEST_F(Callbacks, TheToastArrivesFromJava) {
    harness::Harness game;
    game.run(engine::Scene::create());
    fire("showTryAgainText", "()V");
    // The second call comes while the first toast lives, so it is ignored and the scene keeps a
    // single child.
    fire("showTryAgainText", "()V");
    EXPECT_EQ(ToastUtil::getInstance()->aliveCount("text_tryagainlater.png"), 1);
    EXPECT_EQ(engine::director().runningScene()->children().size(), 1u);
}

// The library sets up its own HTTP client when Java loads it: a promotion that Java sends is
// fetched from the server and shown, with nothing installed by the test.
TEST_F(Callbacks, APromotionFromJavaIsFetchedAndShown) {
    LoopbackServer server;
    // The picture is made while the server answers, so no picture file is needed beside the test.
    server.route("/p.png", [](LoopbackServer::Connection& c) { c.respond(200, makePng(40, 80)); });
    std::string folder = ::testing::TempDir() + "jvm-promotion-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    engine::files().setWritablePath(folder);
    harness::Harness game;
    game.run(engine::Scene::create());
    PlatformUtil::getInstance();  // this run is the second launch: the promotion is not skipped
    GameDataHelper::getInstance()->setValue(GameDataHelperType::Launches, 2);
    const char* signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V";
    // The app name holds a character outside ASCII, to prove that it survives the way through Java
    // strings and back.
    fire("showadLayer", signature, platform::toJava(env, server.url("/p.png")),
         platform::toJava(env, "p.png"), platform::toJava(env, "\xe5\x88\x86.app"), jboolean(JNI_TRUE));
    // The app and the tap setting are in place as soon as the call returns, before the picture has
    // arrived.
    EXPECT_EQ(ADHelper::getInstance()->app(), "\xe5\x88\x86.app");
    EXPECT_TRUE(ADHelper::getInstance()->tapOpens());
    auto shown = [] {
        for (engine::Node* child : engine::director().runningScene()->children()) {
            if (dynamic_cast<ADLayer*>(child)) {
                return true;
            }
        }
        return false;
    };
    // The download ends on a worker and is taken up by a frame, so frames and real time must both
    // pass. The limit of 1000 rounds ends the wait if the picture never comes.
    for (int i = 0; i < 1000 && !shown(); ++i) {
        game.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(shown());
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder + "/p.png"));
    // The request with null texts still replaces the stored app, which is therefore empty
    // afterwards.
    fire("showadLayer", signature, nullptr, nullptr, nullptr, jboolean(JNI_FALSE));  // null texts are empty
    EXPECT_EQ(ADHelper::getInstance()->app(), "");
    // The writable path is global and outlives this test, so it is pointed elsewhere before its
    // folder is removed.
    engine::files().setWritablePath("./");
    std::filesystem::remove_all(folder);
}

}  // namespace
