/*
 * Follows a node that requests one kind of music and removes itself from the scene once that music
 * plays. Each test adds the node to a running scene, advances frames, and reads the node's parent
 * and the recorder's music list. The number of frames matters, because the node acts from frame to
 * frame.
 */
#include <gtest/gtest.h>

#include "Classes/view/MusicPlayerNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

namespace {

class MusicNodeTest : public testing::Test {
protected:
    // The recorder is attached before the scene runs, so music requested from the first frame on
    // is recorded.
    void SetUp() override {
        engine::AudioEngine::instance().setBackend(&audio);
        scene = engine::Scene::create();
        game.run(scene);
    }
    void TearDown() override { engine::AudioEngine::instance().setBackend(nullptr); }

    MusicPlayerNode* add(MusicType type) {
        auto* node = MusicPlayerNode::create(type);
        scene->addChild(node);
        return node;
    }

    harness::Harness game;
    AudioRecorder audio;
    engine::Scene* scene = nullptr;
};

TEST_F(MusicNodeTest, AsksForItsMusicThenLeaves) {
    MusicManager::getInstance()->playBackgroundMusic(MusicType::Menu);
    // The Ref keeps the node alive after it leaves the scene, so its parent can still be read.
    engine::Ref<MusicPlayerNode> node = add(MusicType::Game);
    // The first frame makes the request and the node stays; on the second it finds its music
    // playing and leaves without asking again.
    game.frames(1);
    EXPECT_EQ(audio.music.size(), 2u);  // the menu music, then a game track
    EXPECT_NE(node->parent(), nullptr);
    game.frames(1);
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_EQ(audio.music.size(), 2u);
}

TEST_F(MusicNodeTest, LeavesAtOnceWhenItsMusicAlreadyPlays) {
    MusicManager::getInstance()->playBackgroundMusic(MusicType::Menu);
    engine::Ref<MusicPlayerNode> node = add(MusicType::Menu);
    game.frames(1);
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_EQ(audio.music.size(), 1u);
}

TEST_F(MusicNodeTest, WithMusicOffStaysUntilMusicIsSwitchedOn) {
    MusicManager::getInstance()->changeMusicState(false);
    engine::Ref<MusicPlayerNode> node = add(MusicType::Menu);
    // With music off the node keeps waiting, however many of these frames pass, and no request
    // reaches the backend.
    game.frames(30);
    EXPECT_NE(node->parent(), nullptr);
    EXPECT_TRUE(audio.music.empty());
    MusicManager::getInstance()->changeMusicState(true);
    game.frames(1);
    EXPECT_EQ(node->parent(), nullptr);
    // One request in all: switching music on and the waiting node must not both start a tune.
    EXPECT_EQ(audio.music.size(), 1u);
}

}  // namespace
