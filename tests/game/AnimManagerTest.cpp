/*
 * Checks how a kind of animation and a number become a descriptor with a frame prefix, a frame
 * range and a rate, and how the manager builds animations from it. The descriptor supplies the
 * names under which frames are looked up and the key under which the finished animation is cached.
 * An animation has to be put in the cache, by load or one at a time, before it is asked for.
 */
#include <gtest/gtest.h>

#include <set>

#include "Classes/AnimManager.h"
#include "engine/render/SpriteFrame.h"
#include "tests/support/Harness.h"

namespace {

AnimManager* anims() {
    return AnimManager::getInstance();
}

TEST(AnimManager, DescriptorsByKindAndNumber) {
    struct Case {
        AnimType type;
        int n;
        const char* prefix;
        int first, last;
        float fps;
    };
    // Most kinds put the number into the prefix, but the flying kind ignores its 5. The last two
    // rows, no kind and a value just past the highest, give an empty descriptor instead of
    // failing.
    for (Case c :
         {Case{AnimType::Walk, 3, "3_dorvin_walk_", 1, 8, 16},
          Case{AnimType::Right, 0, "0_dorvin_right_", 1, 2, 8},
          Case{AnimType::Stand, 6, "6_dorvin_stand_", 1, 1, 1},
          Case{AnimType::ColorNinja, 2, "colorninja_2_", 1, 8, 16},
          Case{AnimType::SwingFly, 5, "gl_swing_fly_", 1, 5, 32},
          Case{AnimType::LaJump, -1, "la_jump0", 1, 2, 4}, Case{AnimType::TtJump, -1, "tt_jump0", 1, 2, 4},
          Case{AnimType::None, 0, "", 0, 0, 0}, Case{static_cast<AnimType>(21), 0, "", 0, 0, 0}}) {
        AnimModel model = anims()->getAnimModel(c.type, c.n);
        EXPECT_EQ(model.prefix, c.prefix);
        EXPECT_EQ(model.first, c.first);
        EXPECT_EQ(model.last, c.last);
        EXPECT_EQ(model.fps, c.fps);
    }
    AnimModel walk = anims()->getAnimModel(AnimType::Walk, 3);
    // A frame's name is the prefix, its number and ".png"; the key is the prefix with the first
    // frame's number and no ending.
    EXPECT_EQ(walk.frameName(8), "3_dorvin_walk_8.png");
    EXPECT_EQ(walk.key(), "3_dorvin_walk_1");
}

TEST(AnimManager, LoadRegistersEveryPoseOfEveryHero) {
    harness::Harness game;
    anims()->load();
    std::set<std::string> keys;
    for (int type = 1; type <= 20; ++type) {
        // Goes one step beyond the valid numbers on both sides. Kinds that ignore the number give
        // the same key again and again, and the set counts it once.
        for (int n = -1; n <= 7; ++n) {
            AnimModel model = anims()->getAnimModel(static_cast<AnimType>(type), n);
            if (!model.prefix.empty() && engine::AnimationCache::instance().find(model.key())) {
                keys.insert(model.key());
            }
        }
    }
    // 15 * 7 + 4 + 3 = 112 different keys. Numbers run from 0 to 6, so 7 in the next checks finds
    // nothing and gives null.
    EXPECT_EQ(keys.size(), 15u * 7 + 4 + 3);
    EXPECT_EQ(anims()->getAnimation(AnimType::Walk, 7), nullptr);  // no eighth hero
    EXPECT_EQ(anims()->getAnimate(AnimType::Walk, 7), nullptr);
}

TEST(AnimManager, FramesComeFromTheCacheAndRangesKeepTheRate) {
    harness::Harness game;
    auto& frames = engine::SpriteFrameCache::instance();
    for (int i = 1; i <= 8; ++i) {
        // The frames have no texture and differ in x only. They must be in the cache before the
        // animation is built, since it takes them from there by name.
        frames.add("0_dorvin_walk_" + std::to_string(i) + ".png",
                   engine::SpriteFrame::create(nullptr, {{float(i), 0}, {10, 10}}));
    }
    engine::SpriteFrame* third = frames.find("0_dorvin_walk_3.png");
    anims()->addAnimationToCache(AnimType::Walk, 0);
    engine::Animation* walk = anims()->getAnimation(AnimType::Walk, 0);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->frames().size(), 8u);
    // Frame numbers start at 1 and the list at 0, so index 2 holds frame 3, and it is the cached
    // object itself, not a copy.
    EXPECT_EQ(walk->frames()[2].get(), third);
    EXPECT_FLOAT_EQ(walk->delay(), 1.0f / 16);
    EXPECT_EQ(anims()->getAnimationFrame(AnimType::Walk, 3, 0), third);

    // Both ends belong to the range: frames 3, 4 and 5. It keeps the 1/16 s per frame of the full
    // walk, so a shorter range plays for less time.
    engine::Animation* range = anims()->getRangeAnimation(AnimType::Walk, 3, 5, 0);
    ASSERT_NE(range, nullptr);
    ASSERT_EQ(range->frames().size(), 3u);
    EXPECT_EQ(range->frames()[0].get(), third);
    EXPECT_FLOAT_EQ(range->delay(), 1.0f / 16);
    EXPECT_EQ(range->loops(), 1u);
    EXPECT_NE(anims()->getRepeatForever(AnimType::Walk, 0), nullptr);
}

}  // namespace
