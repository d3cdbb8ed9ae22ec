// The AA2 hint: throws when the figure, landing a few frames from now at the bottom of the
// turning disc, would keep clear of every stuck figure; the disc's speed is read from the
// turn it made since the last look.
#include <algorithm>
#include <cmath>

#include "Classes/scene/AA2/AA2CircleNode.h"
#include "Classes/scene/AA2/AA2GameLayer.h"
#include "Classes/scene/GuideLayer.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kClash = 7.5f;    // degrees that one figure spans at the tips
constexpr float kMargin = 2.5f;   // kept clear beyond that
constexpr int kFirstLanding = 6;  // frames from the tap to the landing, and a little later
constexpr int kLastLanding = 9;

float circularGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

bool cardShows(const AA2GameLayer& layer) {
    for (engine::Node* child : layer.children()) {
        if (dynamic_cast<GuideLayer*>(child)) {
            return true;
        }
    }
    return false;
}

/// Degrees a frame, from the turn since the previous call.
float turnPerFrame(float rotation) {
    static float lastRotation = 0;
    static long lastFrame = -1;
    long frame = long(engine::director().frame());
    float perFrame = 0;
    if (lastFrame >= 0 && frame > lastFrame) {
        perFrame = (rotation - lastRotation) / float(frame - lastFrame);
    }
    lastRotation = rotation;
    lastFrame = frame;
    return perFrame;
}

bool throwLandsClear(const AA2CircleNode& disc, float perFrame) {
    float rotation = disc.getHolder()->rotation();
    for (int frames = kFirstLanding; frames <= kLastLanding; ++frames) {
        float landing = -(rotation + perFrame * float(frames));
        for (engine::Node* hoop : disc.getHolder()->children()) {
            if (circularGap(landing, hoop->rotation()) < kClash + kMargin) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void aa2Hint(std::vector<Move>& moves) {
    AA2GameLayer* layer = AA2GameLayer::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    float perFrame = turnPerFrame(layer->getCircleNode()->getHolder()->rotation());
    bool tap = cardShows(*layer) || (layer->getBusyCount() == 0 && perFrame != 0 &&
                                     throwLandsClear(*layer->getCircleNode(), perFrame));
    if (tap) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
