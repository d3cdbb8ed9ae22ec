/*
 * The displayed number is read from UserData each time showCoins runs, so the counter keeps no
 * total of its own. Notifications and direct refreshes share that method, and the sender tells
 * them apart. A gain is stored first, and the count-up is only a temporary label laid over the
 * real one.
 */
#include "Classes/scene/SceneBase/GLCoinUI.h"

#include "Classes/scene/SceneBase/GLCoinEvents.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/util/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "engine/input/NotificationCenter.h"

namespace {

constexpr float kIconScale = 0.75f;
constexpr float kPopScale = 0.9f;
constexpr float kPopTime = 0.1f;
constexpr float kCountHeight = 60;
constexpr engine::Vec2 kCountPosition{-80, 0};

int playerCoins() {
    return UserData::getInstance()->getValue(UserDataType::Coins);
}

}  // namespace

GLCoinUI::GLCoinUI() {
    // Listening starts in the constructor, before init has made the labels, which is why showCoins
    // checks count_.
    engine::NotificationCenter::instance().add(this, kCoinChangedEvent,
                                               [this](engine::Object* sender) { showCoins(sender); });
}

GLCoinUI::~GLCoinUI() {
    engine::NotificationCenter::instance().removeAll(this);
}

bool GLCoinUI::init() {
    icon_ = GLSPrite::create("gl_ui_coin.png");
    icon_->setAnchor({1, 0.5f});
    icon_->setScale(kIconScale);
    addChild(icon_);
    count_ = VKLabel::create(VKLabelType::Score, kCountHeight);
    count_->setAnchor({1, 0.5f});
    count_->setPosition(kCountPosition);
    addChild(count_);
    showCoins(nullptr);
    return true;
}

void GLCoinUI::showCoins(engine::Object* sender) {
    if (!count_) {
        return;  // not built yet
    }
    count_->setNumber(playerCoins());
    if (sender) {
        // Coins collected in quick succession restart the pop instead of stacking it; the scales
        // are absolute, so the icon still ends at kIconScale.
        icon_->stopAllActions();
        icon_->run(
            engine::sequence(engine::scaleTo(kPopTime, kPopScale), engine::scaleTo(kPopTime, kIconScale)));
    }
}

float GLCoinUI::getLength() const {
    // The number's right edge is 80 left of the counter's, so a number 120 long gives 200.
    return count_->getLength() - kCountPosition.x;
}

void GLCoinUI::addCoinsWithAction(int coins, float duration) {
    // The old total is read before the addition, because the count-up starts from it.
    int old = playerCoins();
    UserData::getInstance()->addValue(UserDataType::Coins, coins);
    showCoins(nullptr);
    // Zero or less has nothing to count up, and would break the division by coins and the unsigned
    // repeat count below.
    if (coins <= 0) {
        count_->setVisible(true);
        return;
    }
    count_->setVisible(false);
    VKLabel* counting = VKLabel::create(VKLabelType::Score, kCountHeight);
    counting->setAnchor(count_->anchor());
    counting->setPosition(count_->position());
    counting->setNumber(old);
    addChild(counting);
    auto countOne = [counting] { counting->setNumber(counting->getCurNumber() + 1); };
    // A gain of 20 over 2 seconds adds one every 0.1 seconds, so a label starting at 50 ends at
    // 70, the number that the real label already holds when it reappears.
    auto* tick = engine::sequence(engine::delay(duration / float(coins)), engine::call(countOne));
    counting->run(engine::sequence(engine::repeat(tick, unsigned(coins)),
                                   engine::call([this] { count_->setVisible(true); }), engine::removeSelf()));
}
