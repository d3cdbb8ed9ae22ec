// The AA hint: drops the centre rope's figure when the disc, turned on for the time of the
// fall, will have its number's sector under the top at the landing, a frame early or late.
#include <algorithm>

#include "Classes/scene/AA/AAAGameLayer.h"
#include "Classes/scene/AA/AACircleNode.h"
#include "Classes/scene/AA/AANumberCircle.h"
#include "Classes/scene/AA/AARoleGroup.h"
#include "Classes/scene/AA/AARoleRope.h"
#include "Classes/scene/AA/AARoleSprite.h"
#include "Classes/scene/GuideLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr int kFallFrames = 13;  // from the touch to the landing
constexpr int kSlack = 1;

bool cardShows(const AAAGameLayer& layer) {
    return std::any_of(layer.children().begin(), layer.children().end(),
                       [](engine::Node* child) { return dynamic_cast<GuideLayer*>(child) != nullptr; });
}

bool landsRight(const AAAGameLayer& layer) {
    const AACircleNode& disc = *layer.getCircleNode();
    const AARoleRope* rope = layer.getRoleGroup()->getCurrentRope();
    if (!rope || !disc.getNumberCircle()) {
        return false;
    }
    const float perFrame = AACircleNode::getCurSpeed(layer.getTurn()) / 60;
    const float now = disc.getNumberCircle()->rotation();
    for (int frames = kFallFrames - kSlack; frames <= kFallFrames + kSlack; ++frames) {
        const float later = now - perFrame * float(frames);
        if (!AACircleNode::isTopInSector(disc.getColorNumber(), rope->getRoleSprite()->getRoleId(), later)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void aaHint(std::vector<Move>& moves) {
    AAAGameLayer* layer = AAAGameLayer::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    if (cardShows(*layer) || (layer->getCanTap() && landsRight(*layer))) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
