/*
 * Adds the score display after the base init, which clears scoreNode_.
 */
#include "Classes/scene/SceneBase/GeminiGameLayer.h"

bool GeminiGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    addScoreNode();
    return true;
}
