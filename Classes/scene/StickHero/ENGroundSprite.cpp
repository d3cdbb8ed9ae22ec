/*
 * Makes a pillar body by choosing a picture from the wanted width, loading it, standing a line
 * inside each requested side, and finally stretching the whole horizontally to the exact width.
 * The lines are children of the body.
 */
#include "Classes/scene/StickHero/ENGroundSprite.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace {

constexpr std::array<float, 4> kWidthBounds{100, 210, 340, 470};
constexpr int kLastIndex = 3;

std::string groundPicture(int index) {
    return fmt::format("game_ground_{:02d}.png", index);
}

}  // namespace

int ENGroundSprite::pictureIndex(float width) {
    for (int i = 0; i < int(kWidthBounds.size()); ++i) {
        // The bound itself belongs to the next picture: 99 gives 0, 100 gives 1, and 340 or more
        // gives 3.
        if (kWidthBounds[size_t(i)] > width) {
            return i;
        }
    }
    return kLastIndex;
}

ENGroundSprite* ENGroundSprite::create(float width) {
    ENGroundSprite* body = create(true, true, pictureIndex(width));
    float pictureWidth = body->contentSize().width;
    // A picture without width is left unscaled, which avoids dividing by zero.
    if (pictureWidth > 0) {
        body->setScaleX(width / pictureWidth);
    }
    return body;
}

bool ENGroundSprite::init(bool leftLine, bool rightLine, int index) {
    engine::check(index <= kLastIndex, "init");
    if (!GLSPrite::init(groundPicture(index))) {
        return false;
    }
    float pictureWidth = contentSize().width;
    if (leftLine) {
        ENGroundLine* line = ENGroundLine::create();
        // The line is anchored at its middle, so half its width puts its outer edge flush with the
        // side: it covers 0 to 4 in the picture's own units.
        line->setPosition(ENGroundLine::kWidth / 2, 0);
        addChild(line);
    }
    if (rightLine) {
        ENGroundLine* line = ENGroundLine::create();
        line->setPosition(pictureWidth - ENGroundLine::kWidth / 2, 0);
        addChild(line);
    }
    return true;
}

bool ENGroundLine::init() {
    if (!GLSPrite::init("game_line.png")) {
        return false;
    }
    // Anchored at the foot, so that scaling stretches the line upwards from its position.
    setAnchor({0.5f, 0});
    engine::Size picture = contentSize();
    if (picture.width > 0 && picture.height > 0) {
        setScale(kWidth / picture.width, kHeight / picture.height);
    }
    return true;
}
