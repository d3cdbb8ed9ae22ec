/*
 * Shrinks one ring on a timer and shows the one of its three outlines that matches its status. The
 * radius drives the rest: it turns red to grey, posts the disappear event and finally hands the
 * ring to OBCircleNode for recycling. That reset calls back into setRadius and startChangeRadius,
 * so the cycle starts again.
 */
#include "Classes/scene/Orbitum/OBCircleSprite.h"

#include "Classes/scene/Orbitum/OBCircle.h"
#include "Classes/scene/Orbitum/OBCircleNode.h"
#include "Classes/scene/Orbitum/OrbitumGameLayerBase.h"
#include "engine/actions/Actions.h"
#include "engine/input/NotificationCenter.h"

namespace {

constexpr engine::Color3B kGrey{46, 46, 46};
constexpr engine::Color3B kRed{238, 70, 62};
constexpr float kStepInterval = 1.0f / 60;
constexpr float kFadeInTime = 2;

}  // namespace

bool OBCircleSprite::init() {
    for (OBCircleStatus status : {OBCircleStatus::Normal, OBCircleStatus::Lead, OBCircleStatus::Red}) {
        OBCircle* outline = OBCircle::create();
        outline->setColor(status == OBCircleStatus::Red ? kRed : kGrey);
        outline->setVisible(false);
        addChild(outline);
        outlines_[status] = outline;
    }
    status_ = OBCircleStatus::None;
    return true;
}

void OBCircleSprite::setRadius(float radius) {
    radius_ = radius;
    // Hidden outlines are resized as well, so a change of status only has to switch visibility.
    for (auto& [status, outline] : outlines_) {
        outline->setRadius(radius);
    }
}

void OBCircleSprite::setCircleStatus(OBCircleStatus status) {
    if (status == status_) {
        return;
    }
    status_ = status;
    for (auto& [kind, outline] : outlines_) {
        outline->setVisible(kind == status);
    }
}

void OBCircleSprite::checkAndAdjustStatus() {
    // Works in one direction: it can turn a ring grey but never red, and it leaves Lead alone.
    if (radius_ < kRedRadius && status_ != OBCircleStatus::Lead) {
        setCircleStatus(OBCircleStatus::Normal);
    }
}

void OBCircleSprite::startChangeRadius(bool firstRound) {
    // Red is set first to clear a Lead left from the last round; checkAndAdjustStatus then greys a
    // ring that starts below 600.
    setCircleStatus(OBCircleStatus::Red);
    stopChangeRadius();
    change_ = kStep;
    checkAndAdjustStatus();
    schedule(&OBCircleSprite::updateChangeRadius, kStepInterval);
    if (!firstRound) {
        OBCircle* red = outlines_.at(OBCircleStatus::Red);
        red->stopAllActions();
        red->setOpacity(0);
        red->run(engine::fadeTo(kFadeInTime, 255));
    }
}

void OBCircleSprite::stopChangeRadius() {
    unschedule(&OBCircleSprite::updateChangeRadius);
}

// An ordinary timer: at a time scale above 1 it may fire twice in a frame, which is what
// speeds the rings up.
void OBCircleSprite::updateChangeRadius(float) {
    OrbitumGameLayerBase* layer = OrbitumGameLayerBase::instance;
    if (!layer || !layer->getGameStart()) {
        return;
    }
    const float before = radius_;
    radius_ += change_;
    checkAndAdjustStatus();
    // Testing for the crossing posts the event once per shrink: 51 to 48 posts it, 48 to 45 does
    // not.
    if (before >= kSwallowRadius && radius_ < kSwallowRadius) {
        engine::NotificationCenter::instance().post(kDisappearEvent, this);
    }
    if (radius_ <= kSmallestRadius) {
        radius_ = kSmallestRadius;
        // The timer must stop before the reset, which schedules it anew. The reset also replaces
        // radius_, so the setRadius below applies the new outer radius, not 10.
        stopChangeRadius();
        layer->getCircleNode()->resetCircleSprite(this);
    }
    setRadius(radius_);
}
