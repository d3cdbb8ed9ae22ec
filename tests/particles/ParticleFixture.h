// A running scene drawn pixel by pixel, with the built particle files on the search paths.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/FileUtils.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

class ParticleTest : public ::testing::Test {
protected:
    // A 270 x 480 window over a 540 x 960 design: two units to a pixel.
    ParticleTest() : h(harness::Options{.width = 270, .height = 480, .designHeight = 960, .pixels = true}) {
        engine::files().setSearchPaths({std::string(TW_BINARY_DIR) + "/res/res/plist"});
        scene = engine::Scene::create();
        h.run(scene);
        h.frames(1);
    }
    ~ParticleTest() override { engine::files().setSearchPaths({}); }

    /// The pixel at a design point of a screenshot.
    static const uint8_t* at(const engine::Image& image, float x, float y) {
        return image.at(int(x / 2), image.height - 1 - int(y / 2));
    }

    harness::Harness h;
    engine::Scene* scene = nullptr;
};
