// The benchmark's moving sprites: N engine sprites of 64 x 64 pixels from one texture in
// a scene, which drift, bounce off the window's sides and turn, moved by a per-frame
// update as a game moves its pieces.
#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace bench {

class SpriteField : public engine::Node {
public:
    bool init(int count, engine::Size area, engine::Texture* texture);
    void update(float seconds) override;
    /// This thread's processor time spent in update so far: the game's part of a frame.
    double updateMs() const { return updateMs_; }

private:
    struct Motion {
        engine::Sprite* sprite;
        engine::Vec2 velocity;
        float spin;  // degrees per second
    };

    std::vector<Motion> motions_;
    engine::Size area_;
    double updateMs_ = 0;
};

}  // namespace bench
