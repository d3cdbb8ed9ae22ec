// The paged home: the menu games four to a page, two by two, on pages swiped sideways,
// with page dots. It has no back-key handling of its own.
#pragma once

#include <memory>
#include <vector>

#include "Classes/scene/LogoNode.h"
#include "Classes/scene/SceneBase/BaseLayer.h"
#include "engine/input/EventDispatcher.h"

class PageShower;

class TarvelHomeLayer : public BaseLayer {
public:
    static TarvelHomeLayer* create() { return engine::create<TarvelHomeLayer>(); }
    bool init();

    /// Adds the touch listener, not the back key's.
    void onEnter() override;
    void onExit() override;

    /// Snaps one page on in the direction of the swipe.
    void adjustScrollView(float dx);
    void scrollEnd(float dt);

    /// Where the i-th tile's centre stands on the pages of a window `width` x `height`.
    static engine::Vec2 tilePosition(int i, float width, float height);

    int getPageCount() const { return pageCount_; }
    bool getScrolling() const { return scrolling_; }
    engine::Vec2 getContentOffset() const;
    PageShower* getPageShower() const { return pageShower_; }
    const std::vector<engine::Ref<LogoNode>>& getTiles() const { return tiles_; }

private:
    void addBackButton();
    void addPages();
    void addTiles();
    void showStartPage();
    void touchEnded(engine::Touch& touch);

    engine::Node* scrollView_ = nullptr;  // the container moves by the content offset
    engine::Node* container_ = nullptr;
    std::vector<engine::Ref<LogoNode>> tiles_;
    PageShower* pageShower_ = nullptr;
    int pageCount_ = 0;
    bool scrolling_ = false;
    engine::Vec2 touchStart_;
    bool scrollEnded_ = false;  // set when a snap ends
    std::shared_ptr<engine::TouchListener> listener_;
};
