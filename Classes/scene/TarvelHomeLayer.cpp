/*
 * Shows the games as pages of two by two tiles on one wide container_ that slides sideways behind
 * the window. init builds the pages before the tiles, which need the container, and last moves to
 * the page of the game played last. A finished touch is either a tap, which activates the tile
 * under it, or a swipe, which glides the container one page on. The container's x is the only
 * record of the current page: 0 for the first, one window width less for each further one.
 */
#include "Classes/scene/TarvelHomeLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/GameInfoManager.h"
#include "Classes/MusicManager.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/LogoNode.h"
#include "Classes/scene/PageShower.h"
#include "Classes/util/UserData.h"
#include "Classes/view/VKScaleButton.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr int kTilesPerPage = 4;
constexpr float kCanvasWidth = 1080;
constexpr float kRowGapBase = 720;  // between the two rows on a canvas 1080 wide
constexpr float kRowGapGrowth = 200;
constexpr float kTapDistance = 30;
constexpr float kSnapSpeed = 3500;  // units per second
constexpr float kBackScale = 0.75f;
constexpr float kCornerInset = 30;
constexpr const char* kScrollEndKey = "TarvelHomeLayer_scrollEnd";

engine::Size window() {
    return engine::director().visibleSize();
}

const std::vector<GameType>& menuGames() {
    return GameInfoManager::getInstance()->menuGames;
}

}  // namespace

engine::Vec2 TarvelHomeLayer::tilePosition(int i, float width, float height) {
    // The gap is 720 at width 1080 and grows with the window: at 1296 it is 0.2 * 200 + 720 = 760.
    float rowGap = (width / kCanvasWidth - 1) * kRowGapGrowth + kRowGapBase;
    // Tile 5 is on page 1, row 0, column 1; in a window of 1080 by 1920 that puts its centre at
    // (1890, 1320).
    const int page = i / kTilesPerPage, row = (i / 2) % 2, column = i % 2;
    return {float(page) * width + (float(column) + 0.5f) * width / 2,
            height / 2 + rowGap / 2 - float(row) * rowGap};
}

bool TarvelHomeLayer::init() {
    addVarBg();
    addBackButton();
    addPages();
    addTiles();
    showStartPage();
    return true;
}

engine::Vec2 TarvelHomeLayer::getContentOffset() const {
    return container_->position();
}

void TarvelHomeLayer::addBackButton() {
    auto* back = VKScaleButton::create("btn_back.png", [](engine::MenuItem*) {
        SceneManager::getInstance()->gotoScene(SceneType::FirstPage);
    });
    back->initScale(kBackScale);
    engine::Size size = back->contentSize();
    // The content size is unscaled, so half of it is multiplied by the button's scale; this leaves
    // kCornerInset between the button's edges and the window's.
    back->setPosition(size.width * 0.5f * kBackScale + kCornerInset,
                      window().height - kCornerInset - size.height * 0.5f * kBackScale);
    auto* menu = engine::Menu::create(back);
    menu->setPosition(0, 0);
    addChild(menu);
}

void TarvelHomeLayer::addPages() {
    pageCount_ = int(menuGames().size()) / kTilesPerPage;
    pageShower_ = PageShower::create(pageCount_);
    addChild(pageShower_);
    scrollView_ = engine::Node::create();
    scrollView_->setContentSize(window());
    addChild(scrollView_);
    container_ = engine::Layer::create();
    container_->setContentSize({float(pageCount_) * window().width, window().height});
    container_->setPosition(0, 0);
    scrollView_->addChild(container_);
}

void TarvelHomeLayer::addTiles() {
    for (size_t i = 0; i < menuGames().size(); ++i) {
        LogoNode* tile = LogoNode::create(menuGames()[i], window().width / 3);
        tile->setPosition(tilePosition(int(i), window().width, window().height));
        container_->addChild(tile);
        tiles_.emplace_back(tile);
    }
}

void TarvelHomeLayer::showStartPage() {
    auto last = static_cast<GameType>(UserData::getInstance()->getValue(UserDataType::LastGameType));
    auto found = std::ranges::find(menuGames(), last);
    // A game that is not in the menu falls back to the first page; one at index 6 opens page 1.
    int page = found == menuGames().end() ? 0 : int(found - menuGames().begin()) / kTilesPerPage;
    container_->setPosition(-float(page) * window().width, 0);
    pageShower_->showCurPage(page);
}

void TarvelHomeLayer::onEnter() {
    // Entering again while running would add a second listener.
    if (isRunning()) {
        return;
    }
    // The plain engine entering: this screen has no back-key handling.
    engine::Layer::onEnter();  // NOLINT(bugprone-parent-virtual-call)
    listener_ = engine::director().events().addTouchListener(this, true);
    listener_->onBegan = [this](engine::Touch& touch) {
        touchStart_ = touch.location;
        // Claims each touch, whatever it hits, so that its end is reported to touchEnded.
        return true;
    };
    listener_->onEnded = [this](engine::Touch& touch) { touchEnded(touch); };
}

void TarvelHomeLayer::onExit() {
    listener_.reset();
    BaseLayer::onExit();  // drops every listener of the layer
}

void TarvelHomeLayer::touchEnded(engine::Touch& touch) {
    float dx = touch.location.x - touchStart_.x;
    // Only sideways travel counts, and exactly 30 units is still a tap.
    if (std::abs(dx) > kTapDistance) {
        MusicManager::getInstance()->playEffect(EffectType::Slide);
        adjustScrollView(dx);
        return;
    }
    for (const auto& tile : tiles_) {
        engine::Size size = tile->contentSize();
        // The world position includes the container's offset, so the test holds on whichever page
        // is showing. It is taken as the tile's centre.
        engine::Vec2 corner = tile->worldPosition() - engine::Vec2{size.width / 2, size.height / 2};
        if (engine::Rect{corner, size}.contains(touch.location)) {
            tile->activate();
            return;
        }
    }
}

void TarvelHomeLayer::adjustScrollView(float dx) {
    int width = int(window().width);
    // A zero width would divide by zero in the remainder below.
    if (width == 0) {
        return;
    }
    scrolling_ = true;
    scrollView_->unscheduleAllCallbacks();
    // A swipe during a glide takes over from wherever the container is now.
    container_->stopAllActions();
    float x = getContentOffset().x;
    float f = float(std::abs(int(x) % width));
    float g = dx > 0 ? float(width) + x : x - float(width);
    // Rounds x to the nearest page and goes one further in the swipe's direction. At width 1080, a
    // left swipe from x = -1300 has f = 220 and g = -2380, so the target is -2160; from -2000, f =
    // 920 and g = -3080 give -3240.
    float target = -f > -float(width) / 2 ? g + f : g - (float(width) - f);
    // Stays between the last page and the first: with three pages of 1080, from -2160 to 0. The
    // outer min also gives 0 when there are no pages.
    target = std::min(0.0f, std::max(target, float(1 - pageCount_) * float(width)));
    // The speed is constant, so a full page of 1080 takes about 0.31 s and a swipe past either
    // end, starting at rest, takes none.
    float duration = std::abs(target - x) / kSnapSpeed;
    container_->run(engine::moveTo(duration, {target, getContentOffset().y}));
    // The 50 absorbs small rounding errors before the whole division: a target of -2159.9 still
    // gives page 2.
    int page = int(50 - target) / width;
    pageShower_->showCurPage(page);
    UserData* data = UserData::getInstance();
    // Records the first visit to the second page; later visits write nothing.
    if (page == 1 && data->getValue(UserDataType::PagedHomeVisited) == 0) {
        data->setValue(UserDataType::PagedHomeVisited, 1);
    }
    // Drops the end still pending from an interrupted glide, which would otherwise clear
    // scrolling_ while this one is moving.
    unschedule(kScrollEndKey);
    scheduleOnce(
        kScrollEndKey, [this](float dt) { scrollEnd(dt); }, duration);
}

void TarvelHomeLayer::scrollEnd(float /*dt*/) {
    scrolling_ = false;
    scrollEnded_ = true;
}
