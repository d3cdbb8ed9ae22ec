/*
 * Keeps the waiting figures as its children, in queue order, and carries each throw through.
 * flyFirstRole sends the head up, flyEnd lets the disc judge the landing, and then either the game
 * ends, the level ends, or moveRoleQueue brings the rest up by one place. The head's walkEndFunc
 * gives back the busy count that the tap or the animated start took.
 */
#include "Classes/scene/AA2/AA2RoleGroup.h"

#include <vector>

#include "Classes/MusicManager.h"
#include "Classes/scene/AA2/AA2CircleNode.h"
#include "Classes/scene/AA2/AA2GameLayer.h"
#include "Classes/scene/AA2/AA2Manager.h"
#include "Classes/scene/AA2/AA2RoleSprite.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr float kEnterTime = 0.3f;
constexpr float kStepTime = 0.1f;
constexpr float kFlyTime = 0.1f;
constexpr float kAtOnce = 0.0001f;
constexpr float kGameOverDelay = 1.0f;

float discY() {
    return director().visibleSize().height * 2 / 3;
}

}  // namespace

AA2RoleSprite* AA2RoleGroup::getHead() const {
    // The first child is the head, so the order of the children must stay the order of the queue.
    return children().empty() ? nullptr : static_cast<AA2RoleSprite*>(children().front());
}

void AA2RoleGroup::startNewTurn(bool animated) {
    if (animated) {
        // Only an animated walk ends in walkEndFunc, so only then is there a release to match this
        // count.
        AA2GameLayer::instance->addBusy();
    }
    float x = director().visibleSize().width / 2;
    int length = AA2Manager::getInstance()->getCurGKInfo().queueLength;
    for (int i = 0; i < length; ++i) {
        AA2RoleSprite* figure = AA2RoleSprite::create();
        addChild(figure);
        figure->setPosition(x, -kSpacing * float(i));
    }
    // In a window 1500 high the disc is at y 1000, so the head goes from 0 to 300 and the second
    // figure from -100 to 200.
    moveRoleQueue({0, discY() - kHeadBelowDisc}, animated ? kEnterTime : 0, false);
}

void AA2RoleGroup::moveRoleQueue(Vec2 offset, float duration, bool) {
    std::vector<Node*> figures = children();
    for (size_t i = 0; i < figures.size(); ++i) {
        auto* figure = static_cast<AA2RoleSprite*>(figures[i]);
        figure->runWalk();
        // Figures are placed at once and walkEndFunc is not called, so the busy count stays as it
        // is.
        if (duration <= kAtOnce) {
            figure->setPosition(figure->position() + offset);
            continue;
        }
        // One move gives one release. If each figure released, a new level's taps could open after
        // 0.3 seconds, while the disc still slides in.
        bool head = i == 0;
        figure->run(
            sequence(moveBy(duration, offset), call([this, figure, head] { walkEndFunc(figure, head); })));
    }
}

void AA2RoleGroup::walkEndFunc(AA2RoleSprite* figure, bool isHead) {
    figure->runStand();
    if (isHead) {
        AA2GameLayer::instance->releaseBusy();
    }
}

void AA2RoleGroup::flyFirstRole() {
    AA2RoleSprite* head = getHead();
    if (!head) {
        return;
    }
    head->runFly();
    Vec2 target{director().visibleSize().width / 2, discY() - kThrowBelowDisc};
    head->run(sequence(moveTo(kFlyTime, target), call([this, head] { flyEnd(head); })));
}

void AA2RoleGroup::flyEnd(AA2RoleSprite* head) {
    AA2GameLayer* layer = AA2GameLayer::instance;
    // The disc makes its own figure for the throw, so the flown one is removed whether it clashed
    // or not.
    bool good = layer->getCircleNode()->addNewHoop();
    head->removeFromParent();
    if (!good) {
        MusicManager::getInstance()->playEffect(EffectType::LaFast2);
        layer->pauseGame();
        layer->gameOver(kGameOverDelay);
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::Kick);
    layer->getScoreNode()->addScore(1, false);
    // Tested after the removal, so it sees only the figures still to throw. After the last one the
    // tap's count stays until the next turn clears it.
    if (children().empty()) {
        layer->endCurTurn();
    } else {
        moveRoleQueue({0, kSpacing}, kStepTime, false);
    }
}

void AA2RoleGroup::crashFirstRole() {
    if (AA2RoleSprite* head = getHead()) {
        // Stops a flight under way, so flyEnd cannot also judge this figure.
        head->stopAllActions();
        head->dropAway();
    }
}
