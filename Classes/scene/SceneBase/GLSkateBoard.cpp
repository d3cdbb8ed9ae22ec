/*
 * Assembles the board from scaled pictures in its own 250 x 75 space and sets the wheels spinning.
 */
#include "Classes/scene/SceneBase/GLSkateBoard.h"

#include "engine/actions/Actions.h"

namespace {

constexpr engine::Size kSize{250, 75};
constexpr float kDeckThickness = 5;
constexpr float kWheelSide = 70;
constexpr float kWheelOffset = 80;  // from the middle
constexpr float kSpin = 540;        // degrees a second

}  // namespace

bool GLSkateBoard::init() {
    setContentSize(kSize);
    auto* deck = engine::Sprite::create("gl_line.png");
    deck->setScale(kSize.width / deck->contentSize().width, kDeckThickness / deck->contentSize().height);
    // The deck fills heights 70 to 75, so its underside rests on top of the wheels.
    deck->setPosition(kSize.width / 2, kSize.height - kDeckThickness / 2);
    addChild(deck);
    for (int i = 0; i < 2; ++i) {
        wheels_[i] = engine::Sprite::create("gl_wheel.png");
        wheels_[i]->setScale(kWheelSide / wheels_[i]->contentSize().width,
                             kWheelSide / wheels_[i]->contentSize().height);
        // The wheel centres are at x = 45 and x = 205, 35 high, so the wheels touch the board's
        // lower edge.
        wheels_[i]->setPosition(kSize.width / 2 + (i == 0 ? -kWheelOffset : kWheelOffset), kWheelSide / 2);
        addChild(wheels_[i], -1);
    }
    startRoll();
    return true;
}

// Adds a new endless spin at each call, and init has already made one, so stopRoll goes before a
// restart.
void GLSkateBoard::startRoll() {
    for (engine::Sprite* wheel : wheels_) {
        wheel->run(engine::repeatForever(engine::rotateBy(1, kSpin)));
    }
}

void GLSkateBoard::stopRoll() {
    for (engine::Sprite* wheel : wheels_) {
        wheel->stopAllActions();
    }
}
