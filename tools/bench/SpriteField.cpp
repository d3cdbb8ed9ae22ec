/*
 * Scatters sprites over an area, then moves and turns them every frame while adding up the
 * processor time that this takes; init must come first, as it fills the list that update walks.
 */
#include "tools/bench/SpriteField.h"

#include <random>

#include "tools/bench/TimedDisplay.h"

namespace bench {

bool SpriteField::init(int count, engine::Size area, engine::Texture* texture) {
    area_ = area;
    setContentSize(area);
    // The fixed seed gives each run the same places, speeds and spins.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(0, area.width), y(0, area.height), speed(-200, 200),
        spin(-180, 180);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(x(random), y(random));
        addChild(sprite);
        motions_.push_back({sprite, {speed(random), speed(random)}, spin(random)});
    }
    scheduleUpdate();
    return true;
}

void SpriteField::update(float seconds) {
    double start = threadMs();
    for (Motion& m : motions_) {
        engine::Vec2 p = m.sprite->position() + m.velocity * seconds;
        if (p.x < 0 || p.x > area_.width) {
            m.velocity.x = -m.velocity.x;
        }
        if (p.y < 0 || p.y > area_.height) {
            m.velocity.y = -m.velocity.y;
        }
        m.sprite->setPosition(p);
        float turned = m.sprite->rotation() + m.spin * seconds;
        // One correction is enough while a step turns less than 360 degrees: 350 + 15 = 365
        // becomes 5.
        m.sprite->setRotation(turned > 360 ? turned - 360 : turned < -360 ? turned + 360 : turned);
    }
    updateMs_ += threadMs() - start;
}

}  // namespace bench
