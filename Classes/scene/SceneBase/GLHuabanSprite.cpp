/*
 * Puts two wheels on a board and a rider over it. The wheels are children of the board, so they
 * travel with it and only their turning is animated here. The rider owns the board as a child, and
 * its anchor is moved so that the pair is positioned as one.
 */
#include "Classes/scene/SceneBase/GLHuabanSprite.h"

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKRotateVarBy.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

namespace {

constexpr float kWheelHeight = 20;
constexpr Vec2 kWheelPlaces[2] = {{39, 12}, {123, 12}};  // on the board's picture
constexpr float kTurnsPerSecond = 720;                   // degrees
constexpr float kRiderHeight = 80;
constexpr float kBoardScale = 1.25f;
constexpr float kDeckTop = 30.0f / 36.0f;  // of the board's height: where the rider stands

}  // namespace

bool GLWheelSprite::init() {
    setFrame("gl_huaban_wheel_circle.png");
    setScale(kWheelHeight / contentSize().height);
    return true;
}

bool GLHuabanSprite::init() {
    setFrame("gl_huaban.png");
    for (int i = 0; i < 2; ++i) {
        wheels_[i] = GLWheelSprite::create();
        wheels_[i]->setPosition(kWheelPlaces[i]);
        addChild(wheels_[i]);
    }
    return true;
}

void GLHuabanSprite::roll(float duration, bool forward, int type) {
    float angle = type == 0 ? kTurnsPerSecond * duration
                            : VKMathUtil::getInstance()->getFallHeight(kTurnsPerSecond, 1, duration);
    for (GLWheelSprite* wheel : wheels_) {
        // A new roll replaces the one still running; without this both would turn the wheel at
        // once.
        wheel->stopActionByTag(kRollTag);
        wheel->run(VKRotateVarBy::create(duration, forward ? angle : -angle, VarType(type)), kRollTag);
    }
}

void GLHuabanSprite::stopRoll() {
    for (GLWheelSprite* wheel : wheels_) {
        // Stops whatever runs on the wheels, not just the tagged roll.
        wheel->stopAllActions();
    }
}

void GLHuabanSprite::overTurn(float duration, Vec2 target, float height) {
    // Without a grandparent the board stays where it is, and `target` is then read in its parent's
    // space.
    if (parent() && parent()->parent()) {
        GLViewUtil::getInstance()->changeParent(this, parent()->parent());
    }
    run(engine::jumpTo(duration, target, height, 1));
}

bool GLRoleWheelSprite::init() {
    GLRoleSprite::init(AnimType::Stand, kRiderHeight, 1);
    board_ = GLHuabanSprite::create();
    board_->setAnchor({0.5f, 0});
    board_->setScale(kBoardScale);
    // Set in the rider's space from the board's unscaled height: a board 36 high has its bottom
    // edge at -30.
    board_->setPosition(contentSize().width / 2, -board_->contentSize().height * kDeckTop);
    addChild(board_, -1);
    // The negative anchor lies below the rider's picture, on the board's bottom edge, so
    // setPosition says where the board stands. With a rider picture 100 high and the edge at -30
    // it is -0.3.
    setAnchor({0.5f, board_->positionY() / contentSize().height});
    return true;
}
