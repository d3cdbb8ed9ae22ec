// The rows: blades that rise off the floor and thorns that sink into it, each a wave.
#include "Classes/scene/OnRush/ORGroundSprite.h"
#include "Classes/scene/OnRush/ORObstacleKinds.h"
#include "Classes/scene/OnRush/ORObstaclePhysicsSprite.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kBladeGap = 20;
constexpr float kBladeStagger = 0.16f, kBladeTime = 0.75f;
constexpr float kThornInset = 10;  // between the body's base and the picture's bottom
constexpr float kThornStagger = 0.1f, kThornTime = 0.5f, kThornRest = 1;

}  // namespace

bool ORObstacleSpriteSword::init() {
    ORObstacleSprite::init();
    float width = 0;
    for (size_t i = 0; i < blades_.size(); ++i) {
        ORObstaclePhysicsSprite* blade = addPart("or_sword.png", {0.5f, 0});
        engine::Size size = blade->contentSize();
        // At rest a blade fills the way from the floor to the top of the screen.
        blade->setScale(freeHeight() / size.height);
        blade->tieBox({size.width / 2, size.height});
        width = size.width * blade->scale();
        // Centres lie half a step in from the left: blades 80 wide make steps of 100 and stand at
        // 50, 150 and on to 650.
        blade->setPositionX((width + kBladeGap) * (float(i) + 0.5f));
        blades_[i] = blade;
    }
    setExtent(kBlades * width);
    return true;
}

void ORObstacleSpriteSword::refresh() {
    ORObstacleSprite::refresh();
    // Equal to a blade's scaled height, so a blade at the top of its move has just left the screen
    // and the way below it is free.
    float rise = freeHeight();
    for (size_t i = 0; i < blades_.size(); ++i) {
        blades_[i]->stopAllActions();
        blades_[i]->setPositionY(ORGroundSprite::kSurfaceY);
        // Each blade starts 0.16 s after the one before, the last at 0.96 s. All loops last 1.5 s,
        // so the wave keeps its shape.
        runLoopAfter(
            blades_[i], kBladeStagger * float(i),
            engine::sequence(engine::moveBy(kBladeTime, {0, rise}), engine::moveBy(kBladeTime, {0, -rise})));
    }
}

bool ORObstacleSpriteThorn::init() {
    ORObstacleSprite::init();
    for (size_t i = 0; i < thorns_.size(); ++i) {
        ORObstaclePhysicsSprite* thorn = addPart("or_thorn.png", {0.5f, 0});
        engine::Size size = thorn->contentSize();
        // Seven thorns of 71.42857 fill one tile of 500 exactly.
        thorn->setScale(kThornWidth / size.width);
        // The triangle is laid round the middle of the picture and stays 10 short at both ends: a
        // height of 120 gives b = 50, from -50 to 50.
        float b = size.height / 2 - kThornInset;
        const engine::Vec2 triangle[] = {{-size.width / 2, -b}, {size.width / 2, -b}, {0, b}};
        thorn->tiePolygon(triangle, 3);
        thorn->setPositionX(kThornWidth * (float(i) + 0.5f));
        thorns_[i] = thorn;
    }
    setExtent(kThorns * kThornWidth);
    return true;
}

void ORObstacleSpriteThorn::refresh() {
    ORObstacleSprite::refresh();
    if (getLinkedGroundSprite()) {
        getLinkedGroundSprite()->showPicture(ORGroundSprite::kTrapPicture);
    }
    for (size_t i = 0; i < thorns_.size(); ++i) {
        ORObstaclePhysicsSprite* thorn = thorns_[i];
        thorn->stopAllActions();
        thorn->setPositionY(ORGroundSprite::kSurfaceY);
        // The scaled height, so a sunken thorn has its tip level with the floor.
        float depth = thorn->contentSize().height * thorn->scale();
        // Thorn 0 is down from 0.5 s to 1.5 s and thorn 6 from 1.1 s to 2.1 s, so all seven are
        // down together for 0.4 s of each 2 s cycle.
        runLoopAfter(thorn, kThornStagger * float(i),
                     engine::sequence(engine::moveBy(kThornTime, {0, -depth}), engine::delay(kThornRest),
                                      engine::moveBy(kThornTime, {0, depth})));
    }
}
