/*
 * Gives dots their knock, pulse, blast and vanishing as actions on the sprite. The optional trail
 * hangs in the game layer instead of under the dot, so it neither moves nor leaves with it:
 * updateForMotion has to carry it along and setDead has to remove it.
 */
#include "Classes/scene/TwoRings/TRBaseDot.h"

#include <cmath>

#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/TwoRings/TwoRingsGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"

using namespace engine;

namespace {

constexpr float kEaseRate = 2;
constexpr float kShrinkTime = 0.1f;
constexpr float kFadeTime = 0.2f;

constexpr const char* kMotionKey = "updateForMotion";

}  // namespace

void TRBaseDot::setDead() {
    if (streak_) {
        streak_->removeFromParent();
        streak_.reset();
    }
    // Comes last, as leaving the parent may free the dot.
    removeFromParent();
}

// The speed must not be zero. At speed 1.5 the flight takes 0.75 / 1.5 = 0.5 s, and an angle of 0
// sends the dot 2000 units to the right. Stopping the other actions first keeps a running lap from
// pulling against the flight; a pulse cut short leaves the size it had reached.
void TRBaseDot::showHitOut(float angle, float speed, bool remove) {
    stopAllActions();
    float time = kHitOutTime / speed;
    Vec2 away{kHitOutDistance * std::cos(angle), kHitOutDistance * std::sin(angle)};
    FiniteTimeAction* knock = spawn(scaleTo(time, scale()), fadeTo(time, 255),
                                    VKMoveVarBy::create(time, away, VarType::Decelerate));
    if (remove) {
        run(sequence(knock, call([this] { setDead(); })));
    } else {
        run(knock);
    }
    schedule(
        kMotionKey, [this](float dt) { updateForMotion(dt); }, 0);
}

void TRBaseDot::extend() {
    // The scale at the call is the one returned to: 0.4 swells to 0.6 and comes back.
    float s = scale();
    run(sequence(easeOut(scaleTo(kPulseTime, 1.5f * s), kEaseRate),
                 easeIn(scaleTo(kPulseTime, s), kEaseRate)));
}

void TRBaseDot::runDisappear() {
    // The shrinking ends after 0.1 s but the fade needs 0.2 s, so the removal waits for the fade.
    run(sequence(spawn(easeOut(scaleTo(kShrinkTime, 0), kEaseRate), fadeTo(kFadeTime, 0)), removeSelf()));
}

Sprite* TRBaseDot::getVagueSprite() {
    Sprite* copy = Sprite::create("tr_blast_ball.png");
    copy->setPosition(position());
    // Matches the widths as drawn: a dot 100 wide at scale 0.5 and a picture 200 wide give 0.25.
    // Without a parent the copy is returned unattached.
    copy->setScale(contentSize().width * scale() / copy->contentSize().width);
    if (parent()) {
        parent()->addChild(copy, localZ());
    }
    return copy;
}

void TRBaseDot::runBlastEffect() {
    Sprite* copy = getVagueSprite();
    float s = copy->scale();
    copy->run(
        sequence(spawn(scaleTo(kBlastTime, s * (1 + kBlastGrowth)), fadeOut(kBlastTime)), removeSelf()));
}

void TRBaseDot::initMotionStreak(Color3B colour) {
    Node* holder = TwoRingsGameLayer::instance ? static_cast<Node*>(TwoRingsGameLayer::instance) : parent();
    // Keeps to one trail per dot, and makes none when there is neither a game layer nor a parent
    // to hold it.
    if (streak_ || !holder) {
        return;
    }
    streak_.reset(TRMotionStreak::create(kStreakFade, kStreakSegment, kStreakStroke, colour));
    streak_->setVisible(false);
    holder->addChild(streak_);
}

void TRBaseDot::updateForMotion(float) {
    if (streak_ && streak_->parent()) {
        // The dot and the trail can have different parents, so the position goes through world
        // coordinates.
        streak_->follow(streak_->parent()->convertToLocal(worldPosition()));
    }
}
