// The stick game after the stick has fallen: the walk, the bonus, the scroll to the next
// platform and the fall.
#include <fmt/format.h>

#include <algorithm>

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/scene/StickHero/SHPowerNode.h"
#include "Classes/scene/StickHero/SHSceneParent.h"
#include "Classes/scene/StickHero/SHStickNode.h"
#include "Classes/scene/StickHero/StickHeroGameLayer.h"
#include "Classes/scene/StickHero/StickHeroSprite.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr float kDropDistance = 710.4f, kDropTime = 0.25f;
constexpr float kGameOverDelay = 0.5f;
constexpr float kBonusHeight = 70, kBonusRaise = 10, kBonusRise = 70, kBonusTime = 0.7f;
constexpr int kMaxHoldings = 4;

void playEffect(EffectType type) {
    MusicManager::getInstance()->playEffect(type);
}

}  // namespace

// Starts the walk along the fallen stick and settles the bonus at once, before the hero arrives.
// perfectBonus() must run exactly once for each stick, because it also changes the combo.
void StickHeroGameLayer::readyWalk(Node* stick, float tip) {
    playEffect(EffectType::Kick);
    hero_->glRunWalkAnim();
    Reach reach = currentReach();
    bool holds = reach.near <= tip && tip <= reach.far;
    // A good walk ends with the hero's right corner on the reached platform's right edge; a far of
    // 440 takes 0.44 seconds. A failed one goes half the hero's drawn width past the tip, so that
    // its middle is over the end of the stick.
    float distance = holds ? reach.far : tip + hero_->contentSize().width * hero_->scaleX() / 2;
    hero_->run(sequence(moveBy(distance / kWalkSpeed, {distance, 0}),
                        call([this, stick, holds] { walkEnd(stick, !holds); })),
               GLRoleSprite::kMoveTag);
    if (int bonus = perfectBonus(tip); bonus > 0) {
        getScoreNode()->addScore(bonus, false);
        playEffect(EffectType::Perfect);
        showBonus(bonus);
        GLViewUtil::getInstance()->showPerfectEffect();
    }
}

int StickHeroGameLayer::perfectBonus(float tip) {
    // The dot's x is negative, counted back from the right edge: with far 440 and a dot at -100
    // the centre is 340, and tips from 326.5 to 353.5 pay, both ends included.
    float centre = currentReach().far + nextStick()->getTargetX();
    if (tip < centre - kPerfectHalf || tip > centre + kPerfectHalf) {
        combo_ = 0;
        return 0;
    }
    ++combo_;
    // Hits in a row pay 2, 4, 6 and so on, up to 32 from the sixteenth on; a miss starts again at
    // 2.
    return std::min(2 * combo_, kMaxBonus);
}

void StickHeroGameLayer::showBonus(int bonus) {
    SHStickNode* next = nextStick();
    Vec2 top = next->convertToWorld({-next->getWidth() / 2, 0});
    VKLabel* label = VKLabel::create(VKLabelType::Score, kBonusHeight);
    label->setAnchor({0.5f, 0});
    label->setString(fmt::format(":{}", bonus));
    // The label belongs to the layer, so it needs the platform's place in layer space and does not
    // scroll with the world.
    label->setPosition(convertToLocal(top) + Vec2{0, kBonusRaise});
    addChild(label);
    label->run(sequence(spawn(moveBy(kBonusTime, {0, kBonusRise}), fadeOut(kBonusTime)), removeSelf()));
}

void StickHeroGameLayer::walkEnd(Node* stick, bool falls) {
    hero_->showStandStatus();
    if (falls) {
        fall(stick);
        return;
    }
    SHStickNode* cur = currentStick();
    SHStickNode* next = nextStick();
    scrollWorld(next->positionX() - cur->positionX());
    slideInNextStick(cur, next);
}

void StickHeroGameLayer::fall(Node* stick) {
    playEffect(EffectType::LaDrop);
    combo_ = 0;
    hero_->run(moveBy(kDropTime, {0, -kDropDistance}), GLRoleSprite::kMoveTag);
    // The stick turns from lying flat to hanging down in the same time as the hero drops, and the
    // game ends when it has turned.
    stick->run(sequence(rotateBy(kDropTime, 90), call([this] { gameOver(kGameOverDelay); })));
}

void StickHeroGameLayer::scrollWorld(float distance) {
    world_->run(sequence(moveBy(kScrollTime, {-distance, 0}), call([this] {
                             powerNode_->setCanTouch(true);
                             // From four platforms on, the oldest goes together with its stick.
                             // The last two, which currentStick() and nextStick() return, are
                             // never the one at the front here.
                             if (holder_->children().size() >= size_t(kMaxHoldings)) {
                                 holder_->children().front()->removeFromParent();
                             }
                             world_->setRecordLastPosition(world_->position());
                         })));
}

void StickHeroGameLayer::slideInNextStick(SHStickNode* cur, SHStickNode* next) {
    // Placed beyond the hero's old platform on purpose: with the world not yet scrolled, that spot
    // is already where the new platform must appear on screen. With edges at 260 and 700 and a new
    // one at 610, it settles at 700 + 610 - 260 = 1050, which the scroll of 440 shows at 610
    // again.
    SHStickNode* stick = generateNextStickNode(cur->positionX());
    // Its place in the holder once the world has scrolled: as far beyond the platform
    // reached as it now stands beyond the hero's, in whole units.
    Vec2 settled{next->positionX() + stick->positionX() - cur->positionX(), stick->positionY()};
    Vec2 target = convertToLocal(holder_->convertToWorld(stick->position()));
    // The origin is the right corner, so one width beyond the window puts the left edge just off
    // screen.
    stick->setPosition(director().visibleSize().width + stick->getWidth(), target.y);
    // It slides in as a child of the layer, since inside the world the scroll would carry it
    // along.
    addChild(stick);
    Node* holder = holder_;
    stick->run(sequence(moveTo(kScrollTime, target), call([this, stick, holder, settled] {
                            getScoreNode()->addScore(1, false);
                            stick->removeFromParent();
                            stick->setPosition(settled);
                            // Joining the holder last makes it the new nextStick() and the
                            // platform just reached the new currentStick(). Its position changes
                            // from layer space to holder space at the same moment.
                            holder->addChild(stick);
                        })));
}

void StickHeroGameLayer::continueGame() {
    GameLayerBase::continueGame();
    combo_ = 0;
    hero_->relive();
    world_->setPosition(world_->getRecordLastPosition());
    // A fall never gets to scrollWorld(), so the input closed at the release has to be reopened
    // here.
    powerNode_->setCanTouch(true);
}
