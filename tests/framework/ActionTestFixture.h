// A running scene with one node at the origin, for tests of actions and timed helpers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        node = engine::Node::create();
        scene->addChild(node);
        harness.run(scene);
    }
    /// Runs whole frames of 1/60 s.
    void seconds(float s) { harness.seconds(s); }

    harness::Harness harness;
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

/// Whether the node stands at `expected`, within `tolerance` on each axis.
inline ::testing::AssertionResult isAt(const engine::Node* node, engine::Vec2 expected,
                                       float tolerance = 0.01f) {
    engine::Vec2 p = node->position();
    if (std::fabs(p.x - expected.x) <= tolerance && std::fabs(p.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "at (" << p.x << ", " << p.y << "), expected (" << expected.x << ", " << expected.y << ")";
}
