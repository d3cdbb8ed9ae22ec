/*
 * Creates the rings, recycles them and answers which ring lies where. init and each shrunken ring
 * go through resetCircleSprite, which places a ring outside last_, the one reset before it. Since
 * rings are recycled in index order, the indices keep running outward, wrapping from 7 to 0. The
 * lookups cast every child to OBCircleSprite, so nothing else may be added here.
 */
#include "Classes/scene/Orbitum/OBCircleNode.h"

#include <cstdlib>

#include "Classes/scene/Orbitum/OBCircleSprite.h"
#include "Classes/scene/Orbitum/OBToolGroup.h"
#include "Classes/scene/Orbitum/OrbitumGameLayerBase.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

bool OBCircleNode::init() {
    resets_ = 0;
    last_ = nullptr;
    const engine::Size canvas = engine::director().visibleSize();
    setPosition(canvas.width / 2, canvas.height / 2);
    for (int i = 0; i < kRingCount; ++i) {
        OBCircleSprite* ring = OBCircleSprite::create();
        addChild(ring);
        ring->setCircleIndex(i);
        resetCircleSprite(ring);
    }
    return true;
}

// The first eight rings carry nothing; a recycled one carries a tool two times in three.
void OBCircleNode::resetCircleSprite(OBCircleSprite* ring) {
    ++resets_;
    // The radius has to be set before startChangeRadius, which picks the colour from it. The first
    // eight resets give 60, 160 and so on up to 760.
    ring->setRadius(last_ ? last_->getCurrentRadius() + kSpacing : kFirstRadius);
    ring->startChangeRadius(resets_ <= kRingCount);
    if (resets_ > kRingCount && lrand48() % 3 != 0) {
        if (OrbitumGameLayerBase* layer = OrbitumGameLayerBase::instance; layer && layer->getToolGroup()) {
            layer->getToolGroup()->generateNewToolSprite(ring, 1);
        }
    }
    last_ = ring;
}

OBCircleSprite* OBCircleNode::getRing(int index) const {
    for (engine::Node* child : children()) {
        auto* ring = static_cast<OBCircleSprite*>(child);
        if (ring->getCircleIndex() == index) {
            return ring;
        }
    }
    return nullptr;
}

OBCircleSprite* OBCircleNode::getNextCircleSprite(OBCircleSprite* ring) const {
    return getRing((ring->getCircleIndex() + 1) % kRingCount);
}

OBCircleSprite* OBCircleNode::getCircleSpriteForLeadAtFirst() const {
    // Ring 4 starts at 60 + 4 * 100 = 460, below the red radius of 600.
    return getRing(kLeadRing);
}

OBCircleSprite* OBCircleNode::getSaveOutermostCircleSprite() const {
    OBCircleSprite* best = nullptr;
    for (engine::Node* child : children()) {
        auto* ring = static_cast<OBCircleSprite*>(child);
        const float radius = ring->getCurrentRadius();
        // Goes by the radius rather than the status, so the ring the hero stands on counts too.
        if (radius < OBCircleSprite::kRedRadius && (!best || radius > best->getCurrentRadius())) {
            best = ring;
        }
    }
    engine::check(best != nullptr, "no ring is safe");
    return best;
}
