/*
 * Tests the hero sprite and its grid-hopping and flying kinds, along with the effects they leave
 * in the scene. The fixture registers frames of known sizes first, since the hero's scale is
 * worked out from its wanted height and the frame on show. Each test starts a movement or effect,
 * runs frames, and checks position, rotation and the state the hero reports. Flashes and trail
 * squares are looked for in the hero's parent, not among its own children.
 */
#include <cmath>
#include <limits>

#include "Classes/scene/SceneBase/GLJumpGridRoleSprite.h"
#include "Classes/scene/SceneBase/GLRoleFlySprite.h"
#include "Classes/scene/SceneBase/GLRoleFollowSquare.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/GLSwinFlySprite.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/framework/ActionTestFixture.h"
#include "tests/framework/HeroFrames.h"

using engine::Vec2;

namespace {

class HeroTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The two heights differ on purpose: a hero 200 high is scaled by 0.5 on a walking frame
        // and by 0.4 on a jumping one.
        addHeroFrames(AnimType::Walk, 100, 400);
        addHeroFrames(AnimType::Jump, 100, 500);
        for (AnimType pose : {AnimType::Right, AnimType::BodyDead, AnimType::FaceDie, AnimType::FaceUp,
                              AnimType::FaceDown, AnimType::FaceRight}) {
            addHeroFrames(pose, 120, 400);
        }
        addHeroFrames(AnimType::SwingFly, 80, 40, -1);
        addPicture("gl_hittouch.png", 50, 50);
        addPicture("gl_attackeffect.png", 50, 50);
        addPicture("gl_role_tail_square.png", 10, 10);
    }
    // The parent stays at the origin unscaled, so the hero's position is also its place in the
    // scene.
    GLRoleSprite* hero(Vec2 at) {
        GLRoleSprite* role = GLRoleSprite::create(AnimType::Walk, 200);
        role->setPosition(at);
        node->addChild(role);
        return role;
    }
    /// The first frame count at which `done` holds, up to `limit` frames.
    template <class F>
    int framesUntil(F done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            harness.frames(1);
            if (done()) {
                return i;
            }
        }
        return -1;
    }
};

}  // namespace

TEST_F(HeroTest, KeepsItsHeightWhateverTheFrame) {
    GLRoleSprite* role = hero({});
    EXPECT_FLOAT_EQ(role->scale(), 0.5f);
    EXPECT_FLOAT_EQ(role->getOriginRoleScale(), 0.5f);
    EXPECT_FLOAT_EQ(role->getScaleFactorX(), 0.6f);
    EXPECT_FLOAT_EQ(role->getScaleFactorY(), 0.9f);
    role->glShowSpriteFrame(AnimType::Jump, 1);
    EXPECT_FLOAT_EQ(role->scale(), 0.4f);
    role->runJumpRotate();
    seconds(0.25f);
    EXPECT_NEAR(role->rotation(), 180, 0.5f);
    // Running again must undo both leftovers of the jump, the half turn and the jumping frame's
    // scale.
    role->glRunRunAnim();
    EXPECT_EQ(role->rotation(), 0);
    EXPECT_FLOAT_EQ(role->scale(), 0.5f);
    EXPECT_NE(role->actionByTag(GLRoleSprite::kAnimTag), nullptr);
}

TEST_F(HeroTest, DropToBottomBouncesFallsAndLands) {
    // Lying down moves the anchor to (0.5, 0.05) in place: 0.45 x 400 below the centre.
    constexpr float kLie = 180;
    // A whole window's height takes 0.6 s; the 50-unit bounce adds its rise twice.
    float rise = 0.6f * std::sqrt(50.0f / 1930);
    struct Case {
        const char* name;
        Vec2 start;
        bool pushBack, upright;
        Vec2 landing;
        float duration;
    };
    // A duration of 0 leaves the landing time unchecked. The pushed-back hero ends 130 further
    // left, and the upright one lands at 0 where the lying ones land at -10.
    for (Case c :
         {Case{"from the window's top", {500, 1920 + kLie}, false, false, {500, -10}, 0.6f + 2 * rise},
          Case{"pushed back", {500, 1000 + kLie}, true, false, {370, -10}, 0},
          Case{
              "from below the floor", {500, -100}, false, false, {500, -10}, 0.01f + 0.02f * std::sqrt(5.0f)},
          Case{"upright on the floor", {500, 0}, false, true, {500, 0}, 0.01f + 0.02f * std::sqrt(50.0f)}}) {
        SCOPED_TRACE(c.name);
        GLRoleSprite* role = hero(c.start);
        role->setUprightFall(c.upright);
        int landedAt = -1;
        int frame = 0;
        role->dropToBottom(
            0, c.pushBack, [&] { landedAt = frame; }, false);
        // The hero counts as dead from the call itself, before any frame has run.
        EXPECT_TRUE(role->getGlRoleDead());
        while (landedAt < 0 && frame < 200) {
            ++frame;
            harness.frames(1);
            // A start below the floor makes the fall distance negative, and its square root would
            // turn the position into NaN. Looking after each frame catches even a passing one.
            ASSERT_TRUE(std::isfinite(role->positionY()));
        }
        EXPECT_TRUE(isAt(role, c.landing, 0.5f));
        if (c.duration > 0) {
            // Landing shows in the first whole frame at or after the computed time. The small
            // amount taken off keeps float error from pushing an exact number of frames up by one.
            EXPECT_EQ(landedAt, int(std::ceil(c.duration * 60 - 1e-3f)));
        }
        EXPECT_EQ(role->rotation(), c.upright ? 0 : -30);
        role->removeFromParent();
    }
}

TEST_F(HeroTest, DeathPoseShowsTheHitFlashOnTheHerosCentre) {
    GLRoleSprite* role = hero({300, 300});
    role->setFlippedX(true);
    role->showDeadAction(true, true, 2);
    EXPECT_FLOAT_EQ(role->scale(), 0.5f * 0.75f);
    // Flipped, the hero leans to +30, the mirror of the -30 in the drop test.
    EXPECT_EQ(role->rotation(), 30);
    // The reference keeps the flash alive after it leaves the scene, so its parent can still be
    // read at the end.
    engine::Ref<engine::Sprite> flash(static_cast<engine::Sprite*>(node->children().back()));
    EXPECT_EQ(flash->pictureName(), "gl_hittouch.png");
    EXPECT_EQ(flash->globalZ(), 1000);
    EXPECT_FLOAT_EQ(flash->scale(), 0.5f * 2);
    EXPECT_TRUE(isAt(flash, {300, 300}));
    // The flash lasts 0.2 s, with one frame more for its removal.
    seconds(0.2f + 1.0f / 60);
    EXPECT_EQ(flash->parent(), nullptr);
}

TEST_F(HeroTest, AttackFlashSitsOneFactWidthTowardsTheDirection) {
    GLRoleSprite* role = hero({300, 300});
    // With the anchor at the feet, the hero's centre lies half its fact height above its position,
    // and the flash has to be placed from that centre.
    role->setAnchor({0.5f, 0});
    float w = role->getFactSize(false).width;
    Vec2 centre{300, 300 + role->getFactSize(false).height / 2};
    struct Case {
        int direction;
        Vec2 offset;
        float rotation;
    };
    // Up and down also use the width as their distance, not the height. Direction 5 is none of the
    // four and leaves the flash on the centre, unturned.
    for (Case c : {Case{1, {-w, 0}, 0}, Case{2, {0, w}, 90}, Case{3, {w, 0}, 0}, Case{4, {0, -w}, -90},
                   Case{5, {0, 0}, 0}}) {
        engine::Sprite* flash = role->showAttackEffect(static_cast<GLDirection>(c.direction), 1);
        EXPECT_TRUE(isAt(flash, centre + c.offset)) << "direction " << c.direction;
        EXPECT_EQ(flash->rotation(), c.rotation);
    }
}

TEST_F(HeroTest, GridHeroHopsOneCellAndReportsTheLanding) {
    int landings = 0;
    // A hop covers 100 sideways or 80 upwards in 0.5 s, followed by a delay of 0.2 s. The hero
    // counts as jumping through both, so it is free again after 0.7 s.
    auto* role = GLJumpGridRoleSprite::create(
        GLDirection::Down, 100, 80, 0.5f, 0.2f, [&] { ++landings; }, 200);
    node->addChild(role);
    EXPECT_EQ(role->anchor(), Vec2(0.5f, 0));
    role->jumpWithDirection(GLDirection::Left);
    EXPECT_TRUE(role->isFlippedX());
    EXPECT_TRUE(role->getRoleJumping());
    seconds(0.5f);
    EXPECT_TRUE(isAt(role, {-100, 0}));
    EXPECT_TRUE(role->getRoleJumping());  // still in its delay after landing
    seconds(0.2f);
    EXPECT_FALSE(role->getRoleJumping());
    EXPECT_EQ(landings, 1);
    role->jumpWithDirection(GLDirection::Up);
    // Hopping up has no side of its own, so the hero keeps facing the way the hop to the left
    // turned it.
    EXPECT_TRUE(role->isFlippedX());
    seconds(0.7f);
    EXPECT_TRUE(isAt(role, {-100, 80}));
    EXPECT_EQ(landings, 2);
}

TEST_F(HeroTest, FlyingHeroCarriesItsFanAndFliesToTheFarSide) {
    auto* role = GLRoleFlySprite::create(200, AnimType::Walk);
    role->setPosition(800, 500);
    node->addChild(role);
    GLSwinFlySprite* fan = role->getSwinFlySprite();
    ASSERT_EQ(fan->parent(), role);
    EXPECT_EQ(fan->localZ(), -1);
    // The fan is a child and inherits the hero's scale of 0.5, so its own scale has to be 2.4 to
    // come out at 1.2.
    EXPECT_NEAR(fan->scale() * role->scale(), 1.2f, 1e-5f);
    EXPECT_EQ(fan->position().x, 108);
    role->runRecycleForReady();  // right half: to the left edge, flipped
    EXPECT_TRUE(role->isFlippedX());
    // Mirrored within the 100-wide frame, the fan moves from x = 108 to x = -8.
    EXPECT_EQ(fan->position().x, 100 - 108);
    EXPECT_EQ(fan->rotation(), -10);
    float half = role->getFactSize(false).width / 2;
    // The hero flies at 400 units a second until its edge, half a width from its centre, touches x
    // = 0. The extra frame lets it turn and start back.
    seconds((800 - half) / 400 + 1.0f / 60);
    EXPECT_FALSE(role->isFlippedX());  // turned round at the left edge
    EXPECT_NE(role->actionByTag(GLRoleSprite::kMoveTag), nullptr);
}

TEST_F(HeroTest, TrailLeavesFadingSquaresInTheHerosParent) {
    GLRoleSprite* role = hero({400, 300});
    role->addFollowSquare(0.1f, 3);
    GLRoleFollowSquare* trail = role->getFollowSquare();
    trail->setRoleVecPoint({-20, 0});
    std::vector<engine::Sprite*> squares;
    trail->setSquareCallback([&](engine::Sprite* square) { squares.push_back(square); });
    trail->startGenerateSquare();
    seconds(0.1f);
    ASSERT_EQ(squares.size(), 1u);
    engine::Node* batch = squares[0]->parent();
    // The squares belong to a batch beside the hero, one layer below it, so they stay where they
    // were dropped instead of moving along with it.
    EXPECT_EQ(batch->parent(), node);
    EXPECT_EQ(batch->localZ(), role->localZ() - 1);
    EXPECT_TRUE(isAt(squares[0], {380, 300}));
    EXPECT_FLOAT_EQ(squares[0]->scale(), 0.5f * 2.5f);
    trail->stopGenerateSquare();
    seconds(0.3f + 1.0f / 60);
    // By now the square has faded and been removed, so only the number of stored pointers is used;
    // the pointers themselves must not be followed.
    EXPECT_EQ(squares.size(), 1u);
    EXPECT_TRUE(batch->children().empty());
}
