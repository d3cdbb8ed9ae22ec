/*
 * Builds one platform: a body of fixed or random width hanging below the origin and, on all but a
 * game's first, a bonus dot whose centre the game layer reads for the perfect hit.
 */
#include "Classes/scene/StickHero/SHStickNode.h"

#include <cstdlib>

#include "Classes/scene/StickHero/ENGroundSprite.h"
#include "engine/scene/Sprite.h"

int SHStickNode::s_stageCount = 0;

namespace {

constexpr double kFraction = 1.0 / 2147483648.0;  // lrand48() to [0, 1)

}  // namespace

bool SHStickNode::init() {
    bool first = s_stageCount <= 1;
    // The remainder is 0 to 209, so random widths run from 90 to 299.
    float width = first ? kFirstWidth : float(kMinWidth + lrand48() % kWidthRange);
    setContentSize({width, kTop});
    ENGroundSprite* body = ENGroundSprite::create(width);
    body->setPosition(-width / 2, -kBodyDrop);
    addChild(body);
    if (!first) {
        addDot(width);
    }
    return true;
}

void SHStickNode::addDot(float width) {
    engine::Sprite* dot = engine::Sprite::create("fu_dot.png");
    engine::Size picture = dot->contentSize();
    if (picture.height > 0) {
        dot->setScale(kDotHeight / picture.height);
    }
    float d = picture.width;
    // The centre keeps at least one picture width from either side: with d = 30 and a width of 200
    // it falls between -170 and -30. A platform no wider than two pictures has no such room and
    // gets its dot in the middle.
    if (width <= 2 * d) {
        targetX_ = -width / 2;
    } else {
        targetX_ = (d - width) + float(double(lrand48()) * kFraction) * (width - 2 * d);
    }
    dot->setPosition(targetX_, -kDotHeight / 2);
    addChild(dot);
}
