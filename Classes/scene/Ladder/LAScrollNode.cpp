/*
 * Starts the downward scroll of the staircase and, when the layer's update asks, corrects its
 * speed by how far the leader has strayed from its starting height.
 */
#include "Classes/scene/Ladder/LAScrollNode.h"

#include "Classes/scene/Ladder/LACubeGroup.h"
#include "Classes/scene/Ladder/LARoleSprite.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "engine/core/Director.h"

namespace {

constexpr float kCorrection = 0.05f;  // of the speed, per unit of time scale
constexpr int kStartColumn = 2;

}  // namespace

void LAScrollNode::startScroll() {
    GLScrollNode::startScroll({0, -getScrollSpeed()});
}

void LAScrollNode::adjustScrollSpeed() {
    LadderGameLayerBase* layer = LadderGameLayerBase::instance;
    LARoleSprite* leader = layer ? layer->getRoleSprite(0) : nullptr;
    if (!leader) {
        return;
    }
    // The height the leader starts at.
    float home = layer->getCubeGroup()->logic().getRolePosition(0, kStartColumn).y;
    float y = leader->worldPosition().y;
    float s = engine::director().timeScale();
    // Within 50 units either way the speed is left alone. Beyond that the factor grows with the
    // time scale: 1.05 or 0.95 at scale 1, 1.1 or 0.9 at scale 2.
    if (y >= home + kSlack) {
        speedUp(1 + kCorrection * s);
    } else if (y <= home - kSlack) {
        slowDown(1 - kCorrection * s);
    }
}
