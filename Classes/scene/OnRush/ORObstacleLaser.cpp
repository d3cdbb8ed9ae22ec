// The laser: two posts and a beam that jumps between three heights. Nothing places it.
#include "Classes/scene/OnRush/ORGroundSprite.h"
#include "Classes/scene/OnRush/ORObstacleKinds.h"
#include "Classes/scene/OnRush/ORObstaclePhysicsSprite.h"
#include "Classes/scene/SceneBase/GLNode.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kPostX = 75;
constexpr float kBeamBody = 0.7f;
constexpr float kGrowTime = 0.175f;
constexpr float kTiny = 0.01f;

}  // namespace

bool ORObstacleSpriteLaser::init() {
    ORObstacleSprite::init();
    auto* node = GLNode::create();
    // Posts and beam hang in a node at floor height, so their y values count from the floor.
    node->setPosition(0, ORGroundSprite::kSurfaceY);
    addChild(node);
    auto* back = GLSPrite::create("or_afterline.png");
    back->setAnchor({0.5f, 0});
    back->setPosition(kPostX, kPostOffset);
    // The back post starts kPostOffset above the floor and is scaled to end at the top of the
    // screen; the front post shares the scale but stands as far below the floor line.
    float postScale = (freeHeight() - kPostOffset) / back->contentSize().height;
    back->setScale(postScale);
    node->addChild(back, 2);
    auto* front = GLSPrite::create("or_frontline.png");
    front->setAnchor({0.5f, 0});
    front->setPosition(-kPostX, -kPostOffset);
    front->setScale(postScale);
    node->addChild(front, 2);
    beam_ = addPart("or_laser_1.png", {0, 0}, node);
    // Below the posts' z of 2, so the beam is drawn behind them.
    beam_->setLocalZ(1);
    engine::Size size = beam_->contentSize();
    beam_->tieBox({size.width * kBeamBody, size.height * kBeamBody});
    float frontHeight = front->contentSize().height * postScale;
    for (int k = 1; k <= 3; ++k) {
        // A quarter, a half and three quarters of the way up the front post, whose foot is at
        // -kPostOffset.
        points_[size_t(k - 1)] = {-kPostX, 0.25f * float(k) * frontHeight - kPostOffset};
    }
    // Read before showBeamPoint() has shrunk the beam to kTiny, which would make the extent almost
    // nothing.
    setExtent(size.width * beam_->scale() / 2);
    return true;
}

// The beam grows to full size in 0.175 s, half of the 0.35 s it spends at each point.
void ORObstacleSpriteLaser::showBeamPoint(int point) {
    beamPoint_ = point;
    beam_->setPosition(points_[size_t(point)]);
    beam_->stopAllActions();
    beam_->setScale(kTiny);
    beam_->run(engine::scaleTo(kGrowTime, 1));
}

void ORObstacleSpriteLaser::refresh() {
    ORObstacleSprite::refresh();
    // Ends the previous jump loop, which runs on the obstacle and not on the beam; two loops would
    // double the pace.
    stopAllActions();
    showBeamPoint(0);
    run(engine::repeatForever(engine::sequence(engine::delay(kBeamInterval), engine::call([this] {
                                                   showBeamPoint((beamPoint_ + 1) % int(points_.size()));
                                               }))));
}
