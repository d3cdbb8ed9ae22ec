/*
 * Builds the scrolling grid of game tiles and tells a tap on a tile from a scroll. A static layout
 * gives the column count, row height and content height, and the same figures then size the scroll
 * container and place the tiles. The tiles must exist before the offset is restored, because the
 * restore reads the scroll view and its content height. GlobalData carries the offset from one
 * instance of the layer to the next. Touches are compared with the finger position and offset
 * noted when they began.
 */
#include "Classes/scene/TarvelHomeLayer02.h"

#include <cmath>

#include "Classes/GameInfoManager.h"
#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/LogoNode.h"
#include "Classes/view/VKScaleButton.h"
#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kWideScreen = 1.3f;  // canvas widths of 1080 from which three columns fit
constexpr float kCanvasWidth = 1080;
constexpr float kRowToColumn = 1.3f;
constexpr float kContentMargin = 200;  // 100 above the first row and 100 below the last
constexpr float kTileWidth = 0.75f;    // of a column
constexpr float kBackScale = 0.75f;
constexpr float kCornerInset = 30;
constexpr int kBackZ = 100;

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

// A width of 1080 gives two columns of 540 and rows of 540 * 1.3 + 20 = 722; six games then need 3
// * 722 + 200 = 2366 of height. A width of 1500 is about 1.39 canvases, so it gives three columns
// of 500 and rows of 660.
TarvelHomeLayer02::Layout TarvelHomeLayer02::layoutFor(float windowWidth, int gameCount) {
    Layout layout{};
    layout.columns = windowWidth / kCanvasWidth >= kWideScreen ? 3 : 2;
    layout.columnWidth = windowWidth / float(layout.columns);
    layout.rowHeight = layout.columnWidth * kRowToColumn + (layout.columns == 3 ? 10 : 20);
    const int rows = gameCount / layout.columns;  // whole rows; a last partial row adds none
    layout.contentHeight = float(rows) * layout.rowHeight + kContentMargin;
    return layout;
}

// Heights count upwards from the bottom of the content, so row 0 gets the largest y. In the
// two-column layout 2366 high, tile 3 is in row 1, column 1, at x 810 and y 2366 - 100 - 1.5 * 722
// = 1183.
engine::Vec2 TarvelHomeLayer02::Layout::tilePosition(int i) const {
    const int row = i / columns, column = i % columns;
    return {(float(column) + 0.5f) * columnWidth,
            contentHeight - kContentMargin / 2 - (float(row) + 0.5f) * rowHeight};
}

// Gives back the reference addTiles took for each pointer in the vector.
TarvelHomeLayer02::~TarvelHomeLayer02() {
    for (LogoNode* tile : tiles_) {
        tile->release();
    }
}

bool TarvelHomeLayer02::init() {
    addVarBg();
    addBackButton();
    addTiles();
    restoreOffset();
    return true;
}

void TarvelHomeLayer02::addBackButton() {
    auto* back = VKScaleButton::create("btn_back.png", [](engine::MenuItem*) {
        SceneManager::getInstance()->gotoScene(SceneType::FirstPage);
    });
    back->initScale(kBackScale);
    engine::Size size = back->contentSize();
    // The size is multiplied by the scale so that the gap to the window's edges is 30 for the
    // button as drawn.
    back->setPosition({size.width * 0.5f * kBackScale + kCornerInset,
                       window().height - kCornerInset - size.height * 0.5f * kBackScale});
    auto* menu = engine::Menu::create(back);
    menu->setPosition({0, 0});
    // The high z keeps the button above the scroll view, which is added after it.
    addChild(menu, kBackZ);
}

void TarvelHomeLayer02::addTiles() {
    const std::vector<GameType>& games = GameInfoManager::getInstance()->menuGames;
    Layout layout = layoutFor(window().width, int(games.size()));
    auto* container = engine::Layer::create();
    container->setContentSize({window().width, layout.contentHeight});
    container->setPosition({0, 0});
    scrollView_ = engine::ScrollView::create(window(), container);
    scrollView_->setContainerSize({window().width, layout.contentHeight});
    scrollView_->setDirection(engine::ScrollView::Direction::Vertical);
    scrollView_->setBounceable(true);
    addChild(scrollView_);
    for (size_t i = 0; i < games.size(); ++i) {
        LogoNode* tile = LogoNode::create(games[i], kTileWidth * layout.columnWidth);
        tile->setPosition(layout.tilePosition(int(i)));
        container->addChild(tile);
        tile->retain();
        tiles_.push_back(tile);
    }
}

void TarvelHomeLayer02::restoreOffset() {
    GlobalData* data = GlobalData::getInstance();
    // The first build starts at the top of the grid and records that; later builds take the stored
    // offset without animation.
    if (data->homeBuilt) {
        scrollView_->setContentOffset(data->homeOffset, false);
        return;
    }
    float contentHeight = scrollView_->container()->contentSize().height;
    // Offset 0 shows the bottom of the content, so the top needs a negative one: 1920 - 2366 =
    // -446. Content shorter than the window stays at 0.
    float top = window().height - contentHeight;
    scrollView_->setContentOffset({0, top < 0 ? top : 0}, false);
    data->homeOffset = scrollView_->contentOffset();
    data->homeBuilt = true;
}

void TarvelHomeLayer02::onEnter() {
    BaseLayer::onEnter();
    listener_ = engine::director().events().addTouchListener(this, true);
    listener_->onBegan = [this](engine::Touch& touch) { return touchBegan(touch); };
    listener_->onEnded = [this](engine::Touch& touch) { touchEnded(touch); };
}

void TarvelHomeLayer02::onExit() {
    listener_.reset();
    BaseLayer::onExit();  // drops every listener of the layer
}

bool TarvelHomeLayer02::touchBegan(engine::Touch& touch) {
    touchStart_ = touch.location;
    offsetAtTouch_ = scrollView_->contentOffset();
    return true;
}

void TarvelHomeLayer02::touchEnded(engine::Touch& touch) {
    engine::Vec2 offset = scrollView_->contentOffset();
    engine::Vec2 scrolled = offset - offsetAtTouch_;
    // Vertical movement is judged by how far the grid moved, not the finger. With the finger 20
    // sideways, a grid shift of 25 is a tap (625 <= 900) and one of 31 is not (961).
    bool tap = std::abs(touch.location.x - touchStart_.x) <= kTapSlop &&
               scrolled.x * scrolled.x + scrolled.y * scrolled.y <= kTapSlop * kTapSlop;
    if (!tap) {
        return;
    }
    for (LogoNode* tile : tiles_) {
        engine::Size size = tile->contentSize();
        engine::Vec2 corner = tile->worldPosition() - engine::Vec2{size.width / 2, size.height / 2};
        if (engine::Rect{corner, size}.contains(touch.location)) {
            tile->activate();
            // Uses the offset read on entry to this method, whatever activate() has done since.
            GlobalData::getInstance()->homeOffset = offset;
            return;
        }
    }
}
