/*
 * Seats the hero on a tube, shoots him along its axis and plays out the result. While he sits,
 * update copies the tied tube's seat and rotation; startFly raises flying_, which suspends that,
 * and settles the verdict before he moves. The flight then ends in flySuccessEnd, in missEnd, or
 * in runCrash when the layer reports a tube hit. A crash leads through the layer's minusRoleLife
 * to relive, which clears the state flags and calls start again. The target throughout is the
 * group's second tube.
 */
#include "Classes/scene/CatGame/CGRoleSprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Classes/DorvinInfoManager.h"
#include "Classes/MusicManager.h"
#include "Classes/scene/CatGame/CGLoseEffect.h"
#include "Classes/scene/CatGame/CGPipeGroup.h"
#include "Classes/scene/CatGame/CGPipeSprite.h"
#include "Classes/scene/CatGame/CGRoleLife.h"
#include "Classes/scene/CatGame/CGSceneParent.h"
#include "Classes/scene/CatGame/CatGameGameLayerBase.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKRotateVarBy.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::array<float, 7> kHeadHeights{162, 168, 170, 173, 180, 160, 158};
constexpr float kLowerTop = 168;
constexpr float kFigureHeight = 120;
constexpr float kRoleScale = 1.25f;
constexpr float kAngleTolerance = 12 * kPi / 180, kAimTolerance = 65, kSizeTolerance = 0.075f;
constexpr float kPassTime = 0.1f;
constexpr int kLifeEvery = 10;
constexpr float kCrashThrow = 550, kCrashNudge = 100;
constexpr int kCrashZ = 100;
constexpr float kRelivePause = 1, kReliveRise = 0.1f;
constexpr float kLineDrop = 50;

CatGameGameLayerBase* layer() {
    return CatGameGameLayerBase::instance;
}

Size window() {
    return director().visibleSize();
}

}  // namespace

bool CGRoleSprite::init() {
    int hero = DorvinInfoManager::getInstance()->getCurHeroId();
    Sprite* file = Sprite::create(fmt::format("{}_dorvin_cat_1.png", hero));
    if (!file || !file->texture()) {
        return false;
    }
    Texture* texture = file->texture();
    float tw = float(texture->width()), th = float(texture->height());
    // An id outside 0 to 6 takes the nearest table entry instead of reading past the array.
    headFrame_ = SpriteFrame::create(texture, Rect{0, 0, tw, kHeadHeights[size_t(std::clamp(hero, 0, 6))]});
    // relive puts this frame back after a crash, so the hero holds his own reference; the
    // destructor gives it up and tests for null because init can fail before this point.
    headFrame_->retain();
    figure_ = GLRoleSprite::create(AnimType::Down, kFigureHeight);
    figure_->setFrame(headFrame_);
    figure_->setScale(1);
    figure_->setOriginRoleScale(1);
    // The figure is raised by half its height and the lower body sunk by half of its own, so they
    // meet at the hero's origin, the point update places on the seat.
    figure_->setPosition({0, figure_->contentSize().height / 2});
    Size content = figure_->contentSize();
    figure_->tiePhysicsBox(kHeroBitmask, kHeroTag, {content.width, content.height * 1.5f}, false);
    addChild(figure_);
    lowerBody_ =
        GLSPrite::createWithSpriteFrame(SpriteFrame::create(texture, Rect{0, kLowerTop, tw, th - kLowerTop}));
    lowerBody_->setPosition({0, -lowerBody_->contentSize().height / 2});
    addChild(lowerBody_);
    showStatusWhenInPipe();
    setScale(kRoleScale);
    return true;
}

CGRoleSprite::~CGRoleSprite() {
    if (headFrame_) {
        headFrame_->release();
    }
}

// The swing goes 10, 0, -10, 0, 10 degrees in 3 s. The steps are relative, so it needs the fixed
// start of 10 and no other swing running, or it would sway around a shifted middle.
void CGRoleSprite::showStatusWhenInPipe() {
    figure_->stopAllActions();
    figure_->setRotation(10);
    figure_->run(repeatForever(sequence(VKRotateVarBy::create(0.75f, -10, VarType::Accelerate),
                                        VKRotateVarBy::create(0.75f, -10, VarType::Decelerate),
                                        VKRotateVarBy::create(0.75f, 10, VarType::Accelerate),
                                        VKRotateVarBy::create(0.75f, 10, VarType::Decelerate))));
}

void CGRoleSprite::showStatusWhenFly() {
    figure_->stopAllActions();
}

// The group must already hold its first tube. The direct update call seats the hero at once,
// without waiting for the next frame.
void CGRoleSprite::start() {
    tiePipeSprite(layer()->getPipeGroup()->getFirstPipe());
    update(0);
    scheduleUpdate();
}

void CGRoleSprite::update(float) {
    if (dead_) {
        Vec2 at = figure_->getWorldPosition();
        // Waits until the thrown figure has dropped to the window's bottom edge; unscheduling
        // makes the burst appear once.
        if (at.y <= 0) {
            unscheduleUpdate();
            CGLoseEffect* burst = CGLoseEffect::create(kPi / 2);
            burst->setPosition({at.x, 0});
            layer()->addChild(burst);
        }
        return;
    }
    // In flight the position belongs to the move action, and copying the seat would hold him in
    // the tube.
    if (flying_ || !tiePipe_) {
        return;
    }
    // Hero and tube need not share a parent, so the seat travels through world coordinates.
    setPosition(parent()->convertToLocal(tiePipe_->getWorldPointForRole()));
    setRotation(tiePipe_->rotation());
}

Vec2 CGRoleSprite::getFlyTargetPoint() const {
    return parent()->convertToLocal(layer()->getPipeGroup()->getSecondPipe()->getWorldPointForRole());
}

// Expects both tubes to be frozen and the hero still at his launch point. The target's error rate
// widens all three tolerances alike: a rate of 2 allows 24 degrees instead of 12.
bool CGRoleSprite::checkWhetherPass() const {
    CGPipeSprite* target = layer()->getPipeGroup()->getSecondPipe();
    if (!target || !tiePipe_) {
        return false;
    }
    Vec2 goal = getFlyTargetPoint(), from = position();
    float a1 = tiePipe_->getTowardAngle(), a2 = target->getTowardAngle();
    float spread = std::max(a1, a2) - std::min(a1, a2);
    float rate = target->getErrorRate();
    // The second test accepts a target turned upside down: axes at 90 and 270 degrees differ by
    // exactly pi.
    bool aligned = spread <= rate * kAngleTolerance || std::abs(spread - kPi) <= rate * kAngleTolerance;
    // The landing point lies on the hero's axis, as far away as the goal. With the goal 600
    // straight above, an axis 5 degrees off lands about 52 away and passes, while 7 degrees lands
    // about 73 away and fails at rate 1.
    Vec2 landing = from + Vec2{std::cos(a1), std::sin(a1)} * goal.distance(from);
    bool aimed = landing.distance(goal) <= rate * kAimTolerance;
    // Matters for tubes whose size changes: at rate 1 a target at 1.05 times its starting scale
    // passes, one at 1.1 times does not.
    bool sized = std::abs(1 - target->scaleX() / target->getInitScale()) <= rate * kSizeTolerance;
    return aligned && aimed && sized;
}

void CGRoleSprite::startFly() {
    flying_ = true;
    // Taken before any move starts, because the test uses the current position. The result also
    // switches tube collisions off for a passing shot, through canCheckPhysicsForPipe.
    pass_ = checkWhetherPass();
    addFlyLine();
    CGPipeSprite* leaving = tiePipe_;
    if (pass_) {
        CGPipeSprite* target = layer()->getPipeGroup()->getSecondPipe();
        run(sequence(moveTo(kPassTime, getFlyTargetPoint()), call([this, target] {
                         target->showRolePassAction();
                         removeFlyLine();
                     }),
                     call([this] { flySuccessEnd(); })));
        // Counts at launch, not on arrival, so the tenth, twentieth and later tenth passes add a
        // life while he is still flying.
        if (++passCount_ % kLifeEvery == 0) {
            layer()->getRoleLife()->addLife();
        }
    } else {
        Vec2 sideA, sideB, hit;
        Rect screen{0, 0, window().width, window().height};
        // Finds where the axis leaves the window; a missed shot flies to that point unless a tube
        // stops it earlier.
        bool found = VKMathUtil::getInstance()->getRectIntersect(
            screen, getWorldPosition(), tiePipe_->getTowardAngle(), sideA, sideB, hit);
        check(found, "getRectIntersect");
        Vec2 exit = parent()->convertToLocal(hit);
        // Dividing by ten window heights gives a constant speed: 500 units in a window 1000 high
        // take 0.05 s.
        run(sequence(moveTo(exit.distance(position()) / (10 * window().height), exit),
                     call([this] { missEnd(); })));
    }
    if (leaving) {
        leaving->showRoleLeaveAction();
    }
}

void CGRoleSprite::missEnd() {
    MusicManager::getInstance()->playEffect(EffectType::Bump01);
    float x = figure_->getWorldPosition().x, middle = window().width / 2;
    runCrash(std::abs(x - middle) <= 2 ? 0 : (x > middle ? 1 : -1), false);
    removeFlyLine();
}

// flying_ falls here, but scrollDown raises its own flag in the same call, so taps stay refused
// until the world has settled. The tube is tied before it glides home so that the hero rides
// along.
void CGRoleSprite::flySuccessEnd() {
    flying_ = false;
    CGPipeSprite* target = layer()->getPipeGroup()->getSecondPipe();
    tiePipeSprite(target);
    target->resetStatusWhenTied();
    layer()->getSceneParent()->scrollDown();
    layer()->getScoreNode()->addScore(1, false);
}

void CGRoleSprite::runCrash(int direction, bool hitTube) {
    // This also ends the flight, so missEnd cannot follow a tube hit and cost a second life.
    stopAllActions();
    figure_->stopAllActions();
    removeFlyLine();
    dead();
    lowerBody_->setVisible(false);
    if (hitTube) {
        // A direction of -1 throws the figure 550 to the left; 0 gives a nudge of 100 to a random
        // side.
        float b = direction != 0 ? kCrashThrow * float(direction)
                                 : (lrand48() % 2 == 0 ? kCrashNudge : -kCrashNudge);
        figure_->setFlippedX(b > 0);
        figure_->showDeadAction(true, true, 1.5f);
        figure_->setGlobalZ(kCrashZ);
        figure_->glRunDeadAction(
            1, figure_->position() + Vec2{b, -1.5f * window().height}, 0, 0, RoleDeadType::Default,
            [] { layer()->minusRoleLife(); }, 0);
        return;
    }
    // After leaving the window there is no fall to show: the figure is hidden, and the life is
    // taken after a pause of one second. Both branches take one life.
    figure_->setVisible(false);
    scheduleOnce(
        "dieDelay", [](float) { layer()->minusRoleLife(); }, kRelivePause);
    CGLoseEffect* burst = CGLoseEffect::create(3 * kPi / 2);
    burst->setPosition({getWorldPosition().x, window().height});
    layer()->addChild(burst);
}

void CGRoleSprite::dead() {
    dead_ = true;
}

// Undoes what runCrash changed on the figure and lower body. flying_ has stayed true since the
// shot and blocked taps; reliving_ takes over that task until the rise ends.
void CGRoleSprite::relive() {
    flying_ = false;
    reliving_ = true;
    dead_ = false;
    lowerBody_->setVisible(true);
    figure_->setVisible(true);
    figure_->setFrame(headFrame_);
    figure_->setPosition({0, figure_->contentSize().height / 2});
    figure_->setScale(1);
    figure_->setGlobalZ(0);
    figure_->setFlippedX(false);
    CGPipeGroup* group = layer()->getPipeGroup();
    group->showStatusBeforeRoleRelive();
    group->getSecondPipe()->showAction();
    // The seat depends on the tube's pose at this moment, so it is read after the group's reset.
    Vec2 seat = parent()->convertToLocal(group->getFirstPipe()->getWorldPointForRole());
    // Starts one tube spacing below the seat and rises into it from there.
    setPosition(seat + Vec2{0.1f, -CGPipeGroup::spacing()});
    run(sequence(moveTo(kReliveRise, seat), call([this, group] {
                     reliving_ = false;
                     group->showTargetPipeAction();
                     // Ties him to the first tube again and reschedules update, which the end of a
                     // fall has unscheduled.
                     start();
                     showStatusWhenInPipe();
                 })));
    group->getFirstPipe()->showRoleEnterAction();
}

void CGRoleSprite::addFlyLine() {
    // flyLine_ remembers one line, so an earlier one must go first or it would stay on the hero.
    removeFlyLine();
    flyLine_ = GLSPrite::create("cg_line.png");
    flyLine_->setAnchor({0.5f, 1});
    flyLine_->setPosition({0, -kLineDrop});
    addChild(flyLine_);
}

// Clearing the pointer lets it be called twice, as happens when missEnd follows runCrash.
void CGRoleSprite::removeFlyLine() {
    if (flyLine_) {
        flyLine_->removeFromParent();
        flyLine_ = nullptr;
    }
}
