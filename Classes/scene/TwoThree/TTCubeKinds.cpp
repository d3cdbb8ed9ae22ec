/*
 * Gives each kind of cube its pictures and its own landing effect on top of the shared base
 * behaviour. init() builds the parts that last as long as the sprite, refershInfo() resets what a
 * previous use changed, appear() adjusts the look once the index is known, and activate() runs on
 * landing. Landings reach the rest of the game through the shared effecter, the running layer and
 * its score node.
 */
#include "Classes/scene/TwoThree/TTCubeKinds.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/AnimManager.h"
#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLCoinSprite.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/TwoThree/TTCubeEffecter.h"
#include "Classes/scene/TwoThree/TTData.h"
#include "Classes/scene/TwoThree/TTRoleSprite.h"
#include "Classes/scene/TwoThree/TwoThreeGameLayerBase.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr const char* kPlain = "tt_square_normal.png";
constexpr const char* kMarked = "tt_square_on.png";
constexpr float kKillDebris = 0.75f;
constexpr float kSuperKillDebris = 1.2f;
constexpr float kHopHeight = 100;
constexpr float kHopTime = 0.1f;
constexpr float kBigSpring = 1.1f;
constexpr float kSmallSpring = 0.8f;
constexpr float kCoinScale = 1.5f;
// The spread adds 0 to 5, so a plus cube is worth 4 to 9 and a minus cube takes 5 to 10.
constexpr int kPlusBase = 4, kMinusBase = 5, kValueSpread = 6;
constexpr Color3B kMinusColour{239, 91, 76};

// Null while no layer is running; callers then skip the scoring but still finish the landing.
ScoreNode* score() {
    TwoThreeGameLayerBase* layer = TwoThreeGameLayerBase::instance;
    return layer ? layer->getScoreNode() : nullptr;
}

}  // namespace

bool TTNormalCubeSprite::init() {
    // The pictures go in status order: plain, marked, landed. Here a landed cube simply loses its
    // mark.
    return TTCubeSprite::init({kPlain, kMarked, kPlain});
}

void TTNormalCubeSprite::activate() {
    MusicManager::getInstance()->playEffect(EffectType::TtToCube);
    TTCubeSprite::activate();
}

bool TTKillCubeSprite::init() {
    return TTCubeSprite::init({"tt_thorn.png", "tt_thorn_on.png", "tt_thorn.png"});
}

void TTKillCubeSprite::activate() {
    breakDown(kKillDebris);
}

// The base landing marks the cube visited, and the empty activateAction() keeps a thorn from
// dipping. The debris is a separate sprite outside the cube, so hiding the cube leaves it to be
// seen; refershInfo() makes the cube visible again on reuse.
void TTKillCubeSprite::breakDown(float debrisScale) {
    TTCubeSprite::activate();
    TTCubeEffecter::getInstance()->setDeadCubeSprite(this);
    MusicManager::getInstance()->playEffect(EffectType::Bump02);
    showZhazha(debrisScale);
    setVisible(false);
}

bool TTSuperKillCubeSprite::init() {
    return TTCubeSprite::init({"tt_thorn_super.png", "tt_thorn_super.png", "tt_thorn_super.png"});
}

void TTSuperKillCubeSprite::activate() {
    breakDown(kSuperKillDebris);
}

// Needs the group index set first, as the path direction is looked up by it. The flip is written
// both ways, so a reused cube drops the mirroring of its last place.
void TTSuperKillCubeSprite::appear(bool) {
    setFlippedX(TTDataUtil::getInstance()->getData(getGroupIndex()).direction != TTDirection::UpRight);
}

bool TTTwiceTimesForStepCubeSprite::init() {
    if (!TTCubeSprite::init({kPlain, kMarked, kPlain})) {
        return false;
    }
    addAnim();
    return true;
}

// Runs once per sprite, from init(). The first frame is only a still picture; refershInfo() starts
// the loop.
void TTTwiceTimesForStepCubeSprite::addAnim() {
    anim_ = Sprite::create();
    if (SpriteFrame* first = AnimManager::getInstance()->getAnimationFrame(AnimType::TtJump, 1, 0)) {
        anim_->setFrame(first);
    }
    anim_->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(anim_);
}

void TTTwiceTimesForStepCubeSprite::refershInfo() {
    TTCubeSprite::refershInfo();
    // Leaving the group dropped the spring's loop: a reused cube starts it again.
    anim_->stopAllActions();
    if (RepeatForever* loop = AnimManager::getInstance()->getRepeatForever(AnimType::TtJump, 0)) {
        anim_->run(loop);
    }
}

// Only raises the flag for the next jump; nothing in this class lowers it again.
void TTTwiceTimesForStepCubeSprite::activate() {
    TTCubeEffecter::getInstance()->setTwiceTimeForStep(true);
    MusicManager::getInstance()->playEffect(EffectType::TtDoubleJump);
    TTCubeSprite::activate();
}

// Replaces the usual dip with a hop: 100 up in 0.1 seconds, then 100 down in 0.1, so the two moves
// cancel out and the cube ends where it began.
void TTTwiceTimesForStepCubeSprite::activateAction() {
    run(sequence(VKMoveVarBy::create(kHopTime, {0, kHopHeight}, VarType::Decelerate),
                 VKMoveVarBy::create(kHopTime, {0, -kHopHeight}, VarType::Accelerate)));
}

// A larger spring tells the player that a tall thorn follows. The scale is set on both branches
// because the sprite is reused.
void TTTwiceTimesForStepCubeSprite::appear(bool bigTwice) {
    anim_->setScale(bigTwice ? kBigSpring : kSmallSpring);
}

bool TTCoinCubeSprite::init() {
    return TTCubeSprite::init({kPlain, kMarked, kPlain});
}

void TTCoinCubeSprite::refershInfo() {
    TTCubeSprite::refershInfo();
    // A coin is still here if the cube was recycled without a landing; it goes first, or the
    // reused cube would carry two.
    if (coin_) {
        coin_->removeFromParent();
    }
    coin_ = GLCoinSprite::generateCoinSprite(this, {contentSize().width / 2, contentSize().height / 2},
                                             GLCoinActionType::None, false, false);
    coin_->setAnchor({0.5f, 0});
    coin_->setScale(kCoinScale);
}

void TTCoinCubeSprite::activate() {
    TTCubeSprite::activate();
    if (coin_) {
        coin_->activate();
        coin_ = nullptr;  // it removes itself
    }
    if (TwoThreeGameLayerBase* layer = TwoThreeGameLayerBase::instance) {
        layer->getRoleSprite()->showCoin();
    }
}

bool TTPlusScoreCubeSprite::init() {
    if (!TTCubeSprite::init({"tt_square_point.png", kMarked, kPlain})) {
        return false;
    }
    // The text is a placeholder: refershInfo() writes the real value, and needs the label to exist
    // by then.
    addNumberText("1");
    return true;
}

void TTPlusScoreCubeSprite::refershInfo() {
    TTCubeSprite::refershInfo();
    // lrand48() is never negative, so the remainder is 0 to 5; a remainder of 3 gives 7.
    value_ = kPlusBase + int(lrand48() % kValueSpread);
    getLabel()->setString(std::to_string(value_));
}

void TTPlusScoreCubeSprite::activate() {
    TTCubeSprite::activate();
    if (ScoreNode* node = score()) {
        node->addScore(value_, true);
    }
    textDisappear();
}

bool TTMinusScoreCubeSprite::init() {
    // One picture whatever the status: a marked or landed minus cube looks the same.
    if (!TTCubeSprite::init({"gl_cube04.png", "gl_cube04.png", "gl_cube04.png"})) {
        return false;
    }
    addNumberText("-1");
    getLabel()->setColor(kMinusColour);
    return true;
}

void TTMinusScoreCubeSprite::refershInfo() {
    TTCubeSprite::refershInfo();
    // The value is kept positive; the sign is added in the text below and again when activate()
    // scores it. A remainder of 5 gives 10, shown as "-10".
    value_ = kMinusBase + int(lrand48() % kValueSpread);
    char text[16];
    std::snprintf(text, sizeof text, "-%d", value_);
    getLabel()->setString(text);
}

void TTMinusScoreCubeSprite::activate() {
    TTCubeSprite::activate();
    if (ScoreNode* node = score()) {
        node->addScore(-value_, false);
    }
    textDisappear();
}
