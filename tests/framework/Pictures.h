// Pictures of a given size, known to the sprite-frame cache, for tests that measure them.
#pragma once

#include <string>

#include "engine/core/Director.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

inline void addPicture(const std::string& name, int width, int height) {
    auto* texture =
        engine::create<engine::Texture>(engine::director().display(), engine::Image{width, height, {}}, name);
    engine::SpriteFrameCache::instance().add(
        name, engine::SpriteFrame::create(texture, {0, 0, float(width), float(height)}));
}
