/*
 * Slides the world down one tube spacing and keeps a flag up meanwhile, by which the layer refuses
 * taps; the flag falls before the group prepares its next tube.
 */
#include "Classes/scene/CatGame/CGSceneParent.h"

#include "Classes/scene/CatGame/CGPipeGroup.h"
#include "Classes/scene/CatGame/CatGameGameLayerBase.h"
#include "engine/actions/Actions.h"

using namespace engine;

bool CGSceneParent::init() {
    scrolling_ = false;
    return true;
}

void CGSceneParent::scrollDown() {
    scrolling_ = true;
    run(sequence(delay(0), moveBy(0.2f, {0, -CGPipeGroup::spacing()}), call([this] {
                     scrolling_ = false;
                     CatGameGameLayerBase::instance->getPipeGroup()->readyForNextPipe();
                 })));
}
