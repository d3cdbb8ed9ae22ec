/*
 * Keeps the rings stocked with balls. A timer calls updateGenerateEnemy, which counts the live
 * balls on each ring, makes one ball if the cap allows, and lets chooseSmallRing settle where it
 * flies. startGame and stopGame bracket that timer, and stopping also retires the balls still
 * present.
 */
#include "Classes/scene/TwoRings/TREnemyGroup.h"

#include <cstdlib>

#include "Classes/scene/TwoRings/TRDataController.h"
#include "Classes/scene/TwoRings/TREnemyDot.h"
#include "engine/core/Object.h"

using namespace engine;

namespace {

constexpr int kAllOnBigUpTo = 3;  // the first balls of a game
constexpr int kSmallFull = 2;
constexpr int kBigWantedFirstLevel = 3, kBigWanted = 4;

}  // namespace

bool TREnemyGroup::init() {
    made_ = 0;
    return true;
}

void TREnemyGroup::startGame() {
    updateGenerateEnemy(0);
    schedule(
        "updateGenerateEnemy", [this](float dt) { updateGenerateEnemy(dt); }, kInterval);
}

void TREnemyGroup::stopGame() {
    unschedule("updateGenerateEnemy");
    // Walks a copy that holds references, so a ball leaving the group during the loop can neither
    // upset the iteration nor be freed under it.
    std::vector<Ref<Node>> balls(children().begin(), children().end());
    for (const Ref<Node>& node : balls) {
        if (auto* ball = dynamic_cast<TREnemyDot*>(node.get())) {
            ball->runDisappear();
            ball->setDead();
        }
    }
}

void TREnemyGroup::updateGenerateEnemy(float) {
    int level = TRDataController::getInstance()->getCurLevel();
    int onSmall = int(getEnemysOnCircle(true).size());
    int onBig = int(getEnemysOnCircle(false).size());
    // A dead ball still fills a place under the cap until it is no longer a child, although the
    // ring counts above leave it out.
    if (int(children().size()) >= (level == 1 ? kFirstLevelCap : kCap)) {
        return;
    }
    TREnemyDot* ball = TREnemyDot::create();
    addChild(ball);
    // Counted before the choice, so the first three balls see 1, 2 and 3. The ring counts were
    // taken earlier and do not include this ball.
    ++made_;
    ball->flyToRing(chooseSmallRing(level, onSmall, onBig), true, false);
}

bool TREnemyGroup::chooseSmallRing(int level, int onSmall, int onBig) const {
    if (made_ <= kAllOnBigUpTo || onSmall >= kSmallFull) {
        return false;
    }
    if (onBig < (level == 1 ? kBigWantedFirstLevel : kBigWanted)) {
        // Remainders 0 and 1 of five pick the small ring, a chance of 40%.
        return lrand48() % 5 < 2;
    }
    return true;
}

std::vector<TREnemyDot*> TREnemyGroup::getEnemysOnCircle(bool small) const {
    std::vector<TREnemyDot*> found;
    for (Node* node : children()) {
        auto* ball = dynamic_cast<TREnemyDot*>(node);
        if (ball && !ball->getDeaded() && ball->getSmallCircle() == small) {
            found.push_back(ball);
        }
    }
    return found;
}
