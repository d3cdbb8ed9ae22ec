/*
 * Shows the current game's instruction on a board at the top of the window and waits for a touch.
 * The first touch disarms the card, runs the start callback and slides the board out, after which
 * the layer removes itself. Pause and resume events only toggle its visibility.
 */
#include "Classes/scene/GuideLayer.h"

#include "Classes/GameInfoManager.h"
#include "Classes/scene/ScreenText.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"

namespace {

constexpr float kTextSize = 60;
constexpr float kTextMargin = 100;  // the text wraps this much narrower than the board
constexpr engine::Vec2 kTextPosition{0, 100};
constexpr engine::Vec2 kTextUnderHelp{0, -100};
constexpr engine::Vec2 kHelpPosition{0, 150};

}  // namespace

GuideLayer::GuideLayer() {
    auto& centre = engine::NotificationCenter::instance();
    centre.add(this, "EVENT_PAUSE", [this](engine::Object*) { setVisible(false); });
    centre.add(this, "EVENT_RESUME", [this](engine::Object*) { setVisible(true); });
}

GuideLayer::~GuideLayer() {
    // The listeners capture this, so they must be gone before the object is.
    engine::NotificationCenter::instance().removeAll(this);
}

GuideLayer* GuideLayer::create(StartCallback callback, bool swallowFirstTouch) {
    return engine::create<GuideLayer>(std::move(callback), swallowFirstTouch);
}

bool GuideLayer::init(StartCallback callback, bool swallowFirstTouch) {
    BoardDialog::init();
    callback_ = std::move(callback);
    swallowFirstTouch_ = swallowFirstTouch;
    armed_ = true;
    engine::Size window = engine::director().visibleSize();
    engine::Size board = board_->getFactSize(false);
    // Half a board below the window's top puts the upper edges level: a 400 high board in a 1920
    // high window is centred at 1720.
    content_->setPosition({window.width / 2, window.height - board.height / 2});
    const std::string& instruction = GameInfoManager::getInstance()->getCurGameInfo().instruction;
    label_ = createScreenText(instruction, kTextSize, board.width - kTextMargin, engine::TextAlign::Center);
    label_->setPosition(kTextPosition);
    content_->addChild(label_);
    changeToTop();
    return true;
}

bool GuideLayer::onTouchBegan(engine::Touch&) {
    if (!armed_) {
        return true;  // swallows every touch while the card slides away
    }
    // Disarmed before the callback runs, so no later touch can start the game twice.
    armed_ = false;
    if (callback_) {
        callback_();
    }
    // One full board height brings the lower edge to the window's top, from centre 1720 to 2120 in
    // the example of init.
    float rise = board_->getFactSize(false).height;
    content_->run(engine::sequence(engine::moveBy(kLeaveTime, {0, rise}),
                                   engine::call([this] { removeFromParent(); })));
    return swallowFirstTouch_;
}

// Needs init to have made label_, which drops from y 100 to -100 to leave room for the picture.
void GuideLayer::addHelpNode(engine::Node* node) {
    node->setPosition(kHelpPosition);
    content_->addChild(node);
    label_->setPosition(kTextUnderHelp);
    changeToTop();
}
