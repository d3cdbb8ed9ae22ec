/*
 * Runs the turns. generateNewEnergyDots advances the turn number, lays out a set of dots and shows
 * the number; update then watches the children each frame and asks for the next set once no dot is
 * left to take. startGame begins this cycle, and stopGame ends it by drawing everything into the
 * centre.
 */
#include "Classes/scene/TwoRings/TREnergyNode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/TwoRings/TRDataController.h"
#include "Classes/scene/TwoRings/TREnergyDot.h"
#include "Classes/scene/TwoRings/TRRingsNode.h"
#include "Classes/scene/TwoRings/TRRoleDot.h"
#include "Classes/scene/TwoRings/TwoRingsGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"

using namespace engine;

namespace {

constexpr int kPowerFromTurn = 3;
constexpr int kPowerChance = 5;  // one in this many times the set's size
constexpr float kEaseRate = 2;

bool heroPowered() {
    TwoRingsGameLayer* layer = TwoRingsGameLayer::instance;
    return layer && layer->getRoleDot() && layer->getRoleDot()->getPowerFul();
}

}  // namespace

bool TREnergyNode::init(float radius, int count) {
    radius_ = radius;
    count_ = count;
    return true;
}

void TREnergyNode::startGame() {
    generateNewEnergyDots(false);
    scheduleUpdate();
}

void TREnergyNode::stopGame() {
    // Has to stop first: once the dots are gone, update would take the set for cleared and begin
    // another turn.
    unscheduleUpdate();
    std::vector<Ref<Node>> dots(children().begin(), children().end());
    for (const Ref<Node>& dot : dots) {
        // This also drops a pending score call of a dot in flight. A dot caught while spreading
        // keeps its moving mark, so the hero cannot take it on its way in.
        dot->stopAllActions();
        dot->run(sequence(
            spawn(easeOut(moveTo(kStopTime, TRRingsNode::centre()), kEaseRate), scaleTo(kStopTime, 0)),
            removeSelf()));
    }
}

// Asked once per dot, and at most one per set is granted. For a set of 15 the odds are 1 in 75 for
// each dot, or about 18% for the whole set.
bool TREnergyNode::powerDotWanted(int turn, bool placed) const {
    return turn >= kPowerFromTurn && !heroPowered() && !placed &&
           lrand48() % long(kPowerChance * count_) == 0;
}

void TREnergyNode::generateNewEnergyDots(bool placeAtOnce) {
    // The turn moves on before the dots are made, since both the power dot rule and the number
    // shown belong to the new set.
    TRDataController::getInstance()->addTurn();
    int turn = TRDataController::getInstance()->getCurTurn();
    bool placed = false;
    Vec2 centre = TRRingsNode::centre();
    for (int i = 0; i < count_; ++i) {
        bool power = powerDotWanted(turn, placed);
        placed = placed || power;
        TREnergyDot* dot = TREnergyDot::create(power);
        addChild(dot);
        // Even steps round the circle: 15 dots stand 24 degrees apart, the first directly right of
        // the centre.
        float angle = 2 * std::numbers::pi_v<float> * float(i) / float(count_);
        Vec2 place = centre + Vec2{radius_ * std::cos(angle), radius_ * std::sin(angle)};
        if (placeAtOnce) {
            dot->setPosition(place);
            continue;
        }
        // Marked as moving until it arrives, because the dots start at the centre, where the hero
        // flies through, and would otherwise be taken at once.
        dot->setMoving(true);
        dot->setPosition(centre);
        dot->run(sequence(VKMoveVarTo::create(kSpreadTime, place, VarType::Decelerate),
                          call([dot] { dot->setMoving(false); })));
    }
    showScoreRate();
}

float TREnergyNode::rateHeight(int turn) {
    int digits = int(std::to_string(turn).size());
    // Three digits give sqrt(2/3), a height of about 204, and four give about 177. The floor of
    // one half is reached at eight digits.
    float factor = digits <= 2 ? 1 : std::max(std::sqrt(2.0f / float(digits)), 0.5f);
    return kRateHeight * factor;
}

void TREnergyNode::showScoreRate() {
    int turn = TRDataController::getInstance()->getCurTurn();
    if (turn == 1) {
        return;
    }
    VKLabel* label = VKLabel::create(VKLabelType::Score, rateHeight(turn));
    label->setString(std::to_string(turn));
    label->setPosition(TRRingsNode::centre());
    label->setOpacity(0);
    addChild(label);
    label->run(sequence(fadeTo(kRateFade, kRateOpacity), fadeTo(kRateFade, 0), removeSelf()));
}

void TREnergyNode::update(float) {
    for (Node* node : children()) {
        // The cast skips the turn's number, which is a child too. An untaken power dot counts like
        // any other and holds the turn open.
        auto* dot = dynamic_cast<TREnergyDot*>(node);
        if (dot && !dot->getFlyingAway()) {
            return;
        }
    }
    generateNewEnergyDots(false);
}
