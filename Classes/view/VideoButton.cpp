/*
 * Builds a plate with a price and a coin laid over it. A tap plays the button sound and then asks
 * the platform layer for a coin video; no coins are added here.
 */
#include "Classes/view/VideoButton.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "helper/PlatformUtil.h"

namespace {

constexpr const char* kPicture = "btn_getcoins_2.png";
constexpr const char* kPrice = ":100";  // ':' is the digit atlas's "+"
constexpr float kPriceHeight = 65;
constexpr float kPriceRight = 20;  // the price's centre, right of the plate's
constexpr float kCoinRight = 160;
constexpr float kCoinScale = 0.85f;
constexpr float kPulseTime = 0.7f;
constexpr float kPulseGrowth = 1.03f;

}  // namespace

bool VideoButton::init() {
    MenuItemSprite::init(engine::Sprite::create(kPicture), engine::Sprite::create(kPicture),
                         engine::Sprite::create(kPicture), [](engine::MenuItem*) {
                             MusicManager::getInstance()->playEffect(EffectType::Button);
                             PlatformUtil::getInstance()->readyShowVideoAD(VKVideoType::Coins);
                         });
    // The children are placed from the plate's own size, so the sprites have to be set up first.
    engine::Size size = contentSize();
    auto* price = VKLabel::create(VKLabelType::Black, kPriceHeight);
    price->setString(kPrice);
    price->setPosition(size.width / 2 + kPriceRight, size.height / 2);
    addChild(price);
    auto* coin = engine::Sprite::create("gl_ui_coin.png");
    coin->setPosition(size.width / 2 + kCoinRight, size.height / 2);
    coin->setScale(kCoinScale);
    addChild(coin);
    return true;
}

void VideoButton::runScaleAction() {
    // The scale at the time of the call becomes the rest size, so set the scale first and call
    // this once, while no pulse runs. From 1 it goes to 1.03 and back, 1.4 s a round.
    float rest = scale();
    run(engine::repeatForever(engine::sequence(engine::scaleTo(kPulseTime, rest * kPulseGrowth),
                                               engine::scaleTo(kPulseTime, rest))));
}
