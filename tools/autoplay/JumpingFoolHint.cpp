// The jumping game's hint: tap near the top of a jump while the hero is low in the opening
// of the next pair and a jump's lift stays under its top; otherwise wait.
#include <algorithm>

#include "Classes/scene/JumpingFool/JFJumper.h"
#include "Classes/scene/JumpingFool/JFSingleStick.h"
#include "Classes/scene/JumpingFool/JFStickNode.h"
#include "Classes/scene/JumpingFool/JumpingFoolGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kBodyHalf = 45;  // about half the hero's body, with room
constexpr float kBelowCentre = 40;
constexpr float kNearApex = 12;  // the most the hero may have risen since the last segment

// The hero's height at the last segment; a forked copy inherits that of its own path.
float lastHeroY = 0;

struct Opening {
    float low, high;
};

/// The opening of the first pair whose right side has not yet passed the hero.
bool nextOpening(const JumpingFoolGameLayer& layer, float heroX, Opening& out) {
    for (engine::Node* child : layer.getStickHolder()->children()) {
        auto* pair = static_cast<JFStickNode*>(child);
        const auto& sticks = pair->getInnerNode()->children();
        if (sticks.size() < 2) {
            continue;
        }
        float x = pair->getInnerNode()->convertToWorld({0, 0}).x;
        if (x + JFStickNode::kHalfWidth < heroX - JFStickNode::kHeroHalfWidth) {
            continue;
        }
        // The upper stick's bottom edge and the lower one's top edge.
        out = {sticks[1]->convertToWorld({0, JFSingleStick::kLength}).y, sticks[0]->convertToWorld({0, 0}).y};
        return true;
    }
    return false;
}

}  // namespace

void jumpingFoolHint(std::vector<Move>& moves) {
    JumpingFoolGameLayer* layer = JumpingFoolGameLayer::instance;
    if (!layer || !layer->getJumper() || moves.size() < 2) {
        return;
    }
    if (!layer->getGameStart()) {
        std::swap(moves[0], moves[1]);  // the card's tap
        return;
    }
    JFJumper* hero = layer->getJumper();
    Opening opening{};
    if (!nextOpening(*layer, hero->positionX(), opening)) {
        return;  // waiting on the ground brings the next pair
    }
    float y = hero->positionY();
    float rise = y - lastHeroY;
    lastHeroY = y;
    // Tap near the top of a jump, so that each tap adds its whole lift, while the hero is
    // below the middle of the opening and the lift stays under its top.
    bool tap = rise < kNearApex && hero->getJumpTimes() < JFJumper::kMaxJumps &&
               y < (opening.low + opening.high) / 2 - kBelowCentre &&
               y + JFJumper::jumpHeight() < opening.high - kBodyHalf;
    if (tap) {
        std::swap(moves[0], moves[1]);
    }
}

}  // namespace autoplay
