/*
 * Drifts the world left by repeating a one-second move of -kSpeed until its actions are stopped.
 */
#include "Classes/scene/Flappy/FLScrollBase.h"

#include "engine/actions/Actions.h"

void FLScrollBase::startScroll() {
    run(engine::repeatForever(engine::moveBy(1, {-kSpeed, 0})));
}
