/*
 * Shows toasts and counts the living ones by name. showTextWithFileName() raises the count, and
 * the toast's destructor lowers it through textLeave(), so a name becomes free however its toast
 * goes away. The name serves as key, as picture name and, failing a picture, as the message
 * itself.
 */
#include "helper/share/ToastUtil.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

constexpr float kBoardZ = 10001;
constexpr float kContentZ = 10002;
constexpr float kGrowTime = 0.3f;
constexpr float kStayTime = 1;
constexpr float kTextSize = 60;
constexpr float kTextMargin = 100;  // of the board's width, around a text

}  // namespace

ToastUtil* ToastUtil::getInstance() {
    static auto* instance = new ToastUtil();  // lives for the whole run
    return instance;
}

void ToastUtil::showTextWithFileName(const std::string& name, bool autoHide) {
    engine::Scene* scene = engine::director().runningScene();
    if (aliveCount(name) > 0 || !scene) {
        return;
    }
    // Raised once for each toast, to match the single textLeave() from its destructor.
    ++alive_[name];
    auto* toast = new ToastText();
    toast->autorelease();
    toast->init(name, autoHide);
    scene->addChild(toast);
}

void ToastUtil::textLeave(const std::string& name) {
    --alive_[name];
}

int ToastUtil::aliveCount(const std::string& name) const {
    // A lookup with find adds no entry for an unknown name; a name whose toasts have gone stays in
    // the map with 0.
    auto found = alive_.find(name);
    return found == alive_.end() ? 0 : found->second;
}

bool ToastText::init(const std::string& name, bool autoHide) {
    using namespace engine;
    // Set first, because content() reads it and the destructor hands it back.
    name_ = name;
    Sprite* board = Sprite::create("text_board.png");
    board->setGlobalZ(kBoardZ);
    addChild(board);
    Node* shown = content(board->contentSize().width);
    shown->setGlobalZ(kContentZ);
    addChild(shown);
    Size window = director().visibleSize();
    setPosition(window.width / 2, window.height / 2);
    setScale(0);
    // Without autoHide two empty delays stand in for the exit, so the sequence below keeps its
    // shape. With it, a toast lasts 0.3 + 1 + 0.3 = 1.6 s.
    FiniteTimeAction* leave =
        autoHide ? sequence(easeBackIn(scaleTo(kGrowTime, 0)), removeSelf()) : sequence(delay(0), delay(0));
    run(sequence(easeBackOut(scaleTo(kGrowTime, 1)), delay(kStayTime), leave));
    return true;
}

ToastText::~ToastText() {
    ToastUtil::getInstance()->textLeave(name_);
}

engine::Node* ToastText::content(float boardWidth) const {
    using namespace engine;
    if (SpriteFrameCache::instance().has(name_) || files().exists(name_)) {
        return Sprite::create(name_);
    }
    // The text wraps inside the board: a board 500 wide leaves 400 for a line.
    Label* text =
        Label::createWithTTF(name_, "en_content.ttf", kTextSize, boardWidth - kTextMargin, TextAlign::Center);
    text->setColor({0, 0, 0});
    return text;
}
