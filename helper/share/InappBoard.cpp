/*
 * Builds the icon once, in init(), from the shared PlatformGlobalData, and offers two endless
 * animations that run on the board itself. The picture's path is read while building, but the app
 * to open is read again at the tap. Frame and menu are both children, so the animations move them
 * together.
 */
#include "helper/share/InappBoard.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "helper/PlatformUtil.h"
#include "helper/share/PlatformGlobalData.h"

namespace {

constexpr float kFrameMargin = 10;  // the frame is this much wider than its picture
constexpr float kPulse = 1.02f;
constexpr float kPulseTime = 0.7f;
constexpr float kShakeAngle = 5;
constexpr float kShakeStep = 0.1f;
constexpr float kShakePause = 1;
constexpr unsigned kShakes = 3;

}  // namespace

bool InappBoard::init() {
    const PlatformGlobalData& promoted = *PlatformGlobalData::getInstance();
    // Without a promoted app the board is still created, only childless; data that arrives later
    // does not fill it.
    if (!promoted.available) {
        return true;
    }
    PlatformUtil::getInstance()->event("展示内推ICON");
    engine::Sprite* frame = engine::Sprite::create("logo_long_frame.png");
    engine::Size frameSize = frame->contentSize();
    frame->setPosition(0, 0);
    frame->setScale((frameSize.width + kFrameMargin) / frameSize.width);
    addChild(frame);
    auto* icon = engine::MenuItemSprite::create(
        engine::Sprite::create(promoted.iconPath), engine::Sprite::create(promoted.iconPath),
        [](engine::MenuItem*) {
            PlatformUtil::getInstance()->showapp(PlatformGlobalData::getInstance()->appId);
            PlatformUtil::getInstance()->event("点击内推ICON");
        });
    engine::Size iconSize = icon->contentSize();
    // Each axis is stretched by itself to the frame's unscaled size, so the height offset below
    // comes to 0.
    icon->setScale(frameSize.width / iconSize.width, frameSize.height / iconSize.height);
    icon->setPosition(0, (frameSize.height - iconSize.height * icon->scaleY()) / 2);
    engine::Menu* menu = engine::Menu::create(icon);
    menu->setPosition(0, 0);
    addChild(menu, -1);
    return true;
}

void InappBoard::runScaleAction() {
    // scaleTo takes absolute scales, so the pulse returns to this value without drift; call this
    // while the board is at its resting scale.
    float rest = scale();
    run(engine::repeatForever(
        engine::sequence(engine::scaleTo(kPulseTime, rest * kPulse), engine::scaleTo(kPulseTime, rest))));
}

void InappBoard::runShakeAction() {
    using namespace engine;
    // Relative to the start the turns reach 5, 0, -5 and 0 degrees, so no tilt builds up; three
    // shakes take 1.2 s.
    FiniteTimeAction* shake = sequence(rotateBy(kShakeStep, kShakeAngle), rotateBy(kShakeStep, -kShakeAngle),
                                       rotateBy(kShakeStep, -kShakeAngle), rotateBy(kShakeStep, kShakeAngle));
    run(repeatForever(sequence(delay(kShakePause), repeat(shake, kShakes))));
}
