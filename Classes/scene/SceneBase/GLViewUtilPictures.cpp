// The burst of pictures and the brightened or grey copy of a sprite's picture.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr uint8_t kBlastOpacity = 30;
constexpr float kOrbitRadius = 1;

/// Applies `change` to the straight (not premultiplied) colour of every visible pixel.
template <class Change>
void recolour(engine::Image& image, Change change) {
    // Steps from pixel to pixel, four bytes at a time: the three colour channels, then alpha in
    // p[3].
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        uint8_t* p = &image.pixels[i];
        // A fully transparent pixel has no colour to recover, and the division by its alpha below
        // would divide by zero.
        if (p[3] == 0) {
            continue;
        }
        int rgb[3];
        for (int c = 0; c < 3; ++c) {
            // Undoes the premultiplication in whole numbers: a stored 100 at alpha 128 becomes 100
            // * 255 / 128 = 199.
            rgb[c] = std::min(255, p[c] * 255 / p[3]);
        }
        change(rgb);
        for (int c = 0; c < 3; ++c) {
            // The clamp comes before the multiplication, so a channel never ends above its alpha.
            // Both divisions round down: an unchanged 199 at alpha 128 goes back as 99, not 100.
            p[c] = uint8_t(std::clamp(rgb[c], 0, 255) * p[3] / 255);
        }
    }
}

}  // namespace

void GLViewUtil::blastCircle(engine::Node* parent, const std::string& file, engine::Vec2 centre,
                             float duration, int count, float radius, int z, float orbit, float scale) {
    using namespace engine;
    SpriteBatchNode* batch = SpriteBatchNode::create(file);
    batch->setPosition(centre);
    parent->addChild(batch, z);
    for (int i = 0; i < count; ++i) {
        // Spreads the pieces evenly: with a count of 4 and a radius of 100 they head for (100, 0),
        // (0, 100), (-100, 0) and (0, -100). A count of 0 skips the loop, so nothing is divided by
        // it.
        double angle = 2 * std::numbers::pi * i / count;
        Vec2 offset{float(radius * std::cos(angle)), float(radius * std::sin(angle))};
        Sprite* piece = Sprite::create(file);
        piece->setScale(scale);
        batch->addChild(piece);
        piece->run(sequence(spawn(VKMoveVarBy::create(duration, offset, VarType::Decelerate),
                                  fadeTo(duration, kBlastOpacity)),
                            removeSelf()));
    }
    batch->run(orbitCamera(duration, kOrbitRadius, 0, 0, orbit));
}

engine::Texture* GLViewUtil::graylightWithSprite(engine::Sprite* sprite, bool brighten, int amount) {
    using namespace engine;
    Size size = sprite->contentSize();
    auto* target = RenderTexture::create(int(size.width), int(size.height));
    // Drawn from its corner at the picture's origin, so that the whole picture lands inside.
    Vec2 anchor = sprite->anchor(), position = sprite->position();
    sprite->setAnchor({0, 0});
    sprite->setPosition(0, 0);
    target->render(sprite);
    // The sprite was moved only for the drawing, so it gets its own anchor and position back.
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    Image image = target->readImage();
    if (brighten) {
        recolour(image, [amount](int* rgb) {
            for (int c = 0; c < 3; ++c) {
                rgb[c] = std::min(255, rgb[c] + amount);
            }
        });
    } else {
        recolour(image, [](int* rgb) {
            // The weights add up to 0.9, so white turns into 229 and not 255.
            int grey = int(0.2 * rgb[0] + 0.4 * rgb[1] + 0.3 * rgb[2]);
            std::fill(rgb, rgb + 3, grey);
        });
    }
    return Texture::createWithImage(image);
}
