/*
 * Scales a ground picture to the height asked for, lays enough copies side by side to cover the
 * window and puts them in a horizontal strip. The endless and the static form share init and
 * differ in the number and width of copies and in whether the strip is started.
 */
#include "Classes/scene/SceneBase/GLGround.h"

#include <vector>

#include "Classes/view/ScrollImage.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

const char* GLGround::pictureName(GroundType type) {
    switch (type) {
        case GroundType::Grass:
            return "gl_ground01.png";
        case GroundType::Box:
            return "bo_box.png";
        default:
            return "";
    }
}

GLGround* GLGround::create(float height, GroundType type) {
    return engine::create<GLGround>(height, type, true);
}

GLGround* GLGround::createStaticGround(float height, GroundType type) {
    return engine::create<GLGround>(height, type, false);
}

bool GLGround::init(float height, GroundType type, bool endless) {
    std::string picture = pictureName(type);
    // An unknown type gives an empty node, not a failed create.
    if (picture.empty()) {
        return true;
    }
    engine::Size size = engine::Sprite::create(picture)->contentSize();
    float scaleY = height / size.height;
    float w = size.width * scaleY;
    // The extra copy makes up for the truncation. With w = 200 and a window of 800 this gives 5
    // copies, or 10 for endless ground.
    int cover = int(engine::director().visibleSize().width / w + 1);
    int count = endless ? 2 * cover : cover;
    // The endless strip overlaps its copies by a unit; the static one narrows them instead.
    float pieceWidth = endless ? w : w - 1;
    std::vector<engine::Node*> pieces;
    for (int i = 0; i < count; ++i) {
        auto* piece = engine::Sprite::create(picture);
        piece->setAnchor({0, 0});
        piece->setScale(pieceWidth / size.width, scaleY);
        // The step must equal the piece length given to the strip below, or gaps would open when
        // copies wrap.
        piece->setPosition(float(i) * (w - 1), 0);
        pieces.push_back(piece);
    }
    auto* strip = ScrollImage::create(pieces, w - 1, false, ScrollDirection::Horizontal);
    addChild(strip);
    if (endless) {
        strip->start();
    }
    return true;
}
