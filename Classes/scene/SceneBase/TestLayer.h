// The layer of the test scene: a white page holding one ball on a window-sized node.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

/// The test scene's content.
class TestNode : public engine::Layer {
public:
    static TestNode* create() { return engine::create<TestNode>(); }
    bool init() { return true; }
};

class TestLayer : public GameLayerBase {
public:
    /// The test node of the layer built last.
    static inline TestNode* testNode = nullptr;

    static TestLayer* create() { return engine::create<TestLayer>(); }
    using GameLayerBase::init;
    /// Builds the page without the game frame: no pause button, no speed controller.
    bool init();
    bool eventTouchBegan(engine::Touch&) override { return true; }
};
