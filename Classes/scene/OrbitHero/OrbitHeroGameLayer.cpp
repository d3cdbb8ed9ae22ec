/*
 * Runs an OrbitHero round: builds the scene, spawns items and tests them against the runner.
 * startGame waits for the guide layer's callback, then sets off a chain in which tempFunc picks a
 * gap, generateItem spawns after it and schedules tempFunc again. pauseGame breaks both that chain
 * and the collision timer, and continueGame restarts them through startGame.
 */
#include "Classes/scene/OrbitHero/OrbitHeroGameLayer.h"

#include <cmath>
#include <cstdlib>

#include "Classes/scene/OrbitHero/OHItem.h"
#include "Classes/scene/OrbitHero/OHRunner.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"

OrbitHeroGameLayer* OrbitHeroGameLayer::instance = nullptr;

namespace {

float fraction() {
    return float(double(lrand48()) / 2147483648.0);
}

}  // namespace

OrbitHeroGameLayer::~OrbitHeroGameLayer() {
    // Another layer may have taken over the pointer by now, and its entry must stay.
    if (instance == this) {
        instance = nullptr;
    }
}

bool OrbitHeroGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    bonesInARow_ = chickensInARow_ = 0;
    addGameBackground();
    drawOrbit();
    initGameObjects();
    addScoreNode();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void OrbitHeroGameLayer::initGameObjects() {
    runner_ = OHRunner::create();
    addChild(runner_);
    itemParent_ = engine::Node::create();
    addChild(itemParent_);
}

void OrbitHeroGameLayer::startGame() {
    GameLayerBase::startGame();
    runner_->startRun();
    tempFunc(0);
    schedule(&OrbitHeroGameLayer::checkCollision, engine::kFrameTime);
}

void OrbitHeroGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    unscheduleAllCallbacks();
}

void OrbitHeroGameLayer::continueGame() {
    GameLayerBase::continueGame();
    runner_->removeFromParent();
    itemParent_->removeFromParent();
    initGameObjects();
    // The old gaps were timed against the removed runner and items. The counts of bones and
    // chickens in a row carry over.
    gaps_.clear();
    startGame();
}

bool OrbitHeroGameLayer::eventTouchBegan(engine::Touch&) {
    runner_->addRadius();
    return true;
}

bool OrbitHeroGameLayer::gapClashes(float gap) const {
    // sum is the time from the end of an older gap to the end of the new one, walking back from
    // the newest. With gaps 0.8, 1.0, 1.2 and a new gap of 1.5 it tests 1.5, 2.7 and 3.7; the last
    // is within 0.583 of 3.5, so the gap clashes. The 3.5 is twice OHRunner::kLapTime and must
    // change with it.
    float sum = gap;
    for (auto older = gaps_.rbegin(); older != gaps_.rend(); ++older) {
        if (std::fabs(sum - kTwoLaps) < kLapThird) {
            return true;
        }
        sum += *older;
    }
    return false;
}

void OrbitHeroGameLayer::tempFunc(float) {
    float gap = 0;
    // If all five draws clash, the last one is used anyway, so the spawning chain never stalls.
    for (int tries = 0; tries < kGapTries; ++tries) {
        gap = kShortestGap + kGapSpread * fraction();
        if (!gapClashes(gap)) {
            break;
        }
    }
    gaps_.push_back(gap);
    if (gaps_.size() > kGapsKept) {
        gaps_.pop_front();
    }
    scheduleOnce(&OrbitHeroGameLayer::generateItem, gap);
}

void OrbitHeroGameLayer::generateItem(float) {
    // Two bones force a chicken and three chickens force a bone; otherwise a coin decides. Each
    // branch clears the other count, so the two limits cannot both apply.
    bool chicken =
        bonesInARow_ >= kMostBonesInARow || (chickensInARow_ < kMostChickensInARow && (lrand48() & 1) != 0);
    if (chicken) {
        ++chickensInARow_;
        bonesInARow_ = 0;
    } else {
        ++bonesInARow_;
        chickensInARow_ = 0;
    }
    OHItem* item = OHItem::create(chicken ? OHItem::Type::Chicken : OHItem::Type::Bone);
    itemParent_->addChild(item);
    item->startRun();
    scheduleOnce(&OrbitHeroGameLayer::tempFunc, 0);
}

void OrbitHeroGameLayer::checkCollision(float) {
    if (getGamePause()) {
        return;
    }
    engine::Rect runnerBox = runner_->getWorldBoundBox(false);
    // Removing an item changes the parent's child list, so the loop walks a copy. Its references
    // also keep a removed item alive for the getType call.
    std::vector<engine::Ref<engine::Node>> items(itemParent_->children().begin(),
                                                 itemParent_->children().end());
    for (const auto& node : items) {
        auto* item = static_cast<OHItem*>(node.get());
        if (!item->getWorldBoundBox(false).intersects(runnerBox)) {
            continue;
        }
        item->removeFromParent();
        if (item->getType() == OHItem::Type::Bone) {
            pauseGame();
            runner_->dropDown();
        } else {
            runner_->showFood();
            getScoreNode()->addScore(1, true);
        }
    }
}
