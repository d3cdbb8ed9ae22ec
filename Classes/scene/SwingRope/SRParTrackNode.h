// The SwingRope game's preview: 25 dots along the curve that a throw would take now,
// refreshed twenty times a second while the hero hangs.
#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {
class SpriteBatchNode;
}

class SRParTrackNode : public engine::Node {
public:
    static constexpr float kRefreshInterval = 0.05f;
    static constexpr float kDotScale = 0.35f;

    static SRParTrackNode* create() { return engine::create<SRParTrackNode>(); }
    bool init();

    void startDrawPar();
    void stopDrawPar();
    void updateDrawPar(float dt);
    /// The dots are placed by updateDrawPar; nothing is drawn by hand.
    void drawPar() {}

    const std::vector<engine::Sprite*>& getDots() const { return dots_; }

private:
    void hideDots();

    engine::SpriteBatchNode* batch_ = nullptr;  // a child
    std::vector<engine::Sprite*> dots_;         // children of the batch
    bool showAtOnce_ = true;
};
