#include "Classes/scene/Ladder/LAScrollNode.h"

#include "Classes/scene/Ladder/LARoleSprite.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "engine/core/Director.h"

namespace {

constexpr float kCorrection = 0.05f;  // of the speed, per unit of time scale

}  // namespace

void LAScrollNode::startScroll() {
    GLScrollNode::startScroll({0, -kScrollSpeed});
}

void LAScrollNode::adjustScrollSpeed() {
    LadderGameLayerBase* layer = LadderGameLayerBase::instance;
    LARoleSprite* leader = layer ? layer->getRoleSprite(0) : nullptr;
    if (!leader) {
        return;
    }
    float y = leader->worldPosition().y;
    float s = engine::director().timeScale();
    if (y >= kLeaderHomeY + kSlack) {
        speedUp(1 + kCorrection * s);
    } else if (y <= kLeaderHomeY - kSlack) {
        slowDown(1 - kCorrection * s);
    }
}
