// The home grid: one tile per menu game in a vertically scrolling grid of two columns, or
// three on wide screens. A tap on a tile starts its game; the scroll position is kept for
// the next visit.
#pragma once

#include <memory>
#include <vector>

#include "Classes/scene/SceneBase/BaseLayer.h"
#include "engine/input/EventDispatcher.h"

namespace engine {
class ScrollView;
}
class LogoNode;

class TarvelHomeLayer02 : public BaseLayer {
public:
    static TarvelHomeLayer02* create() { return engine::create<TarvelHomeLayer02>(); }
    ~TarvelHomeLayer02() override;
    bool init();

    void onEnter() override;
    void onExit() override;

    /// The grid's measures for a window width and a number of games.
    struct Layout {
        int columns;
        float columnWidth, rowHeight, contentHeight;
        /// Where the i-th tile's centre stands in the scrolled content.
        engine::Vec2 tilePosition(int i) const;
    };
    static Layout layoutFor(float windowWidth, int gameCount);

    /// A tap moves the finger at most this far sideways and the grid at most this far.
    static constexpr float kTapSlop = 30;

private:
    void addBackButton();
    void addTiles();
    void restoreOffset();
    bool touchBegan(engine::Touch& touch);
    void touchEnded(engine::Touch& touch);

    engine::ScrollView* scrollView_ = nullptr;
    std::vector<LogoNode*> tiles_;  // each held by the vector
    engine::Vec2 touchStart_;
    engine::Vec2 offsetAtTouch_;
    std::shared_ptr<engine::TouchListener> listener_;
};
