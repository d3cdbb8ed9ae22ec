// Bodies tied with fixed settings, the material setter, and the text table by language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Classes/util/ConstChineseTextManager.h"
#include "Classes/util/PhysicsUtil.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Node.h"
#include "tests/support/Harness.h"

namespace {

// Category, contact test and collision masks, in that order. Three different values reveal a swap.
constexpr GLBitmask kMasks{2, 4, 8};

PhysicsUtil& physics() {
    return *PhysicsUtil::getInstance();
}

TEST(PhysicsUtil, EveryTiedBodyBouncesFullyWithTheMasksAndNoGravityOrTurning) {
    engine::Ref<engine::Node> node = engine::Node::create();
    const engine::Vec2 triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    // Each way of tying a body is wrapped in a function so that one set of checks covers them all.
    // The edge chain must stay last, because the check after the loop reads the body it leaves on
    // the node.
    std::vector<std::function<void()>> ties = {
        [&] { physics().tiePhysicsCircle(node.get(), kMasks, 7, 5, true); },
        [&] {
            physics().tiePhysicsBox(node.get(), kMasks, 7, {4, 4}, false);
        },
        [&] { physics().tiePhysicsPolygon(node.get(), kMasks, 7, triangle, 3, true); },
        [&] { physics().tiePhysicsPolygon(node.get(), kMasks, 7, "0,0,10,0,0,10,5", false); },
        [&] {
            physics().tiePhysicsShapeEdgeChain(node.get(), kMasks, 7, {{0, 0}, {5, 5}, {10, 0}});
        },
    };
    for (auto& tie : ties) {
        // Removes the body of the previous round, so a body found below can only come from this
        // tie.
        node->setPhysicsBody(nullptr);
        tie();
        engine::PhysicsBody* body = node->physicsBody();
        // Stops the test here on null, since the lines below dereference the body.
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->restitution(), 1);
        EXPECT_EQ(body->friction(), 0);
        EXPECT_FLOAT_EQ(body->density(), 0.1f);
        EXPECT_EQ(body->categoryBitmask(), 2u);
        EXPECT_EQ(body->contactTestBitmask(), 4u);
        EXPECT_EQ(body->collisionBitmask(), 8u);
        EXPECT_FALSE(body->isGravityEnabled());
        EXPECT_FALSE(body->isRotationEnabled());
        EXPECT_EQ(body->tag(), 7);
        EXPECT_EQ(node->tag(), 7);
    }
    // A chain of three points has two segments, one shape for each.
    EXPECT_EQ(node->physicsBody()->shapes().size(), 2u);  // the chain's two segments
}

TEST(PhysicsUtil, AStaticCircleAndAMaterialWithoutABodyOnlyLog) {
    engine::Ref<engine::Node> node = engine::Node::create();
    // The error counter is not reset for this test, so only the difference is compared.
    int before = engine::errorCount();
    // With false as the last argument a circle gets no body, although the box in the test above
    // accepts the same value.
    physics().tiePhysicsCircle(node.get(), kMasks, 7, 5, false);
    physics().setPhysicsMaterial(node.get(), {});
    EXPECT_EQ(node->physicsBody(), nullptr);
    // One error from each call: the refused circle, and the material set on a node that still has
    // no body.
    EXPECT_EQ(engine::errorCount() - before, 2);
    physics().tiePhysicsBox(node.get(), kMasks, 7, {4, 4}, true);
    // The values are density, restitution and friction, in that order, and they replace those the
    // tie had set.
    physics().setPhysicsMaterial(node.get(), {2, 0.3f, 0.7f});
    EXPECT_EQ(node->physicsBody()->density(), 2);
    EXPECT_FLOAT_EQ(node->physicsBody()->restitution(), 0.3f);
    EXPECT_FLOAT_EQ(node->physicsBody()->friction(), 0.7f);
}

TEST(ConstChineseTextManager, ReadsTheTableOfTheDeviceLanguage) {
    // The process id keeps test processes that run at the same time from sharing a folder.
    std::string folder = ::testing::TempDir() + "texts-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    for (auto [file, text] : {std::pair{"en.plist", "Hello"}, std::pair{"cn.plist", "你好"}}) {
        // The temporary stream closes at the end of the statement, so each file is complete before
        // it is read. Both files have the same keys and differ only in the text of hello.
        std::ofstream(folder + "/" + file) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                           << "<key>hello</key><string>" << text << "</string>"
                                           << "<key>n</key><integer>3</integer></dict></plist>";
    }
    for (auto [language, text] :
         {std::pair{engine::Language::English, "Hello"}, std::pair{engine::Language::Chinese, "你好"}}) {
        // A new harness for each round, so that the language and search path of one round do not
        // carry over to the next.
        harness::Harness game({.language = language});
        // The folder must be searchable before any text is looked up.
        engine::files().addSearchPath(folder, true);
        ConstChineseTextManager texts;
        EXPECT_EQ(texts.GetText("hello"), text);
        // The key exists but holds an integer. That reads as an empty string, just like the absent
        // key below, so a caller cannot tell the two apart.
        EXPECT_EQ(texts.GetText("n"), "");
        EXPECT_EQ(texts.GetText("absent"), "");
    }
    // The checks above are expectations, which let the test go on after a failure, so the folder
    // is removed then too.
    std::filesystem::remove_all(folder);
}

}  // namespace
