/*
 * A timer calls generateSquare(), which drops a sprite into a batch beside the hero, not under it,
 * so the squares stay behind as the hero moves on. Each square runs its own fade and removes
 * itself.
 */
#include "Classes/scene/SceneBase/GLRoleFollowSquare.h"

#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

const char* const kSquareTimer = "generateSquare";
constexpr int kBatchCapacity = 29;

}  // namespace

bool GLRoleFollowSquare::init(GLRoleSprite* hero, float interval, int count) {
    hero_ = hero;
    interval_ = interval;
    count_ = count;
    roleVecPoint = {};
    squareStartScale = 2.5f;
    return true;
}

void GLRoleFollowSquare::startGenerateSquare() {
    schedule(
        kSquareTimer, [this](float) { generateSquare(); }, interval_);
}

void GLRoleFollowSquare::stopGenerateSquare() {
    unschedule(kSquareTimer);
}

void GLRoleFollowSquare::generateSquare() {
    // The batch waits for the first square because the hero may have no parent before then. It
    // sits one level below the hero.
    if (!batch_) {
        heroParent_ = hero_->parent();
        if (!heroParent_) {
            return;
        }
        batch_ = engine::SpriteBatchNode::create("6.pvr.ccz", kBatchCapacity);
        heroParent_->addChild(batch_, hero_->localZ() - 1);
    }
    auto* square = engine::Sprite::create("gl_role_tail_square.png");
    batch_->addChild(square);
    // The offset is added in world space, before the conversion to the batch's own.
    square->setPosition(batch_->convertToLocal(hero_->worldPosition() + roleVecPoint));
    square->setScale(hero_->scaleX() * squareStartScale);
    // A count of 10 at 0.1 s gives a life of 1 s, so about ten squares show at once.
    float life = float(count_) * interval_;
    square->run(engine::sequence(
        engine::spawn(engine::fadeTo(life, 0), engine::scaleTo(life, 0), engine::rotateBy(life, 360)),
        engine::removeSelf()));
    // Runs last, so the callback gets a square already placed, scaled and in motion.
    if (callback_) {
        callback_(square);
    }
}
