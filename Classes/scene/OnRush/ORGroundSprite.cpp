/*
 * Fits each picture a floor tile shows to the fixed tile width, and undoes what an obstacle did to
 * the tile.
 */
#include "Classes/scene/OnRush/ORGroundSprite.h"

bool ORGroundSprite::init() {
    GLSPrite::init(kPicture);
    setAnchor({0, 0});
    setScale(kWidth / contentSize().width);
    return true;
}

void ORGroundSprite::showPicture(const char* picture) {
    setFrame(picture);
    setScale(kWidth / contentSize().width);
}

void ORGroundSprite::refresh() {
    showPicture(kPicture);
    setPosition(getGroundPosition());
    stopAllActions();
}
