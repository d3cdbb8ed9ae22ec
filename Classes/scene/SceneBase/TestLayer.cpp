/*
 * Builds a white page with a window-sized node at its origin and hangs the ball on that node
 * rather than on the layer, so that whatever moves the node carries the ball along.
 */
#include "Classes/scene/SceneBase/TestLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr engine::Vec2 kBallPosition{400, 400};

}  // namespace

bool TestLayer::init() {
    engine::Layer::init();
    addBackgroundWithColor({255, 255, 255, 255});
    testNode = TestNode::create();
    testNode->setContentSize(engine::director().visibleSize());
    testNode->setAnchor({0, 0});
    testNode->setPosition(0, 0);
    addChild(testNode);
    auto* ball = engine::Sprite::create("or_circleball.png");
    ball->setPosition(kBallPosition);
    testNode->addChild(ball);
    return true;
}
