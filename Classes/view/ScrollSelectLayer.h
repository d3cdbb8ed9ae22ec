// The snapping carousel: a row of items of which the centred one is largest. A swipe moves
// it by exactly one item; a tap on the centred item activates it.
#pragma once

#include <memory>
#include <vector>

#include "Classes/view/ScrollNode.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"

class ScrollSelectLayer : public engine::Layer {
public:
    static ScrollSelectLayer* create(const std::vector<ScrollNode*>& items, float gap, float y,
                                     float baseScale, int startIndex);
    virtual bool init(const std::vector<ScrollNode*>& items, float gap, float y, float baseScale,
                      int startIndex);

    /// The row has moved: the items are scaled anew.
    virtual void scrollViewDidScroll();
    virtual void scrollViewDidZoom() {}
    virtual int getCurIndex();
    virtual bool getScrolling();

    void onEnter() override;
    void onExit() override;

    /// Scales each item by its distance from the window's centre.
    void adjustLogoSize();
    /// Snaps one item on in the direction of the swipe.
    void adjustScrollView(float dx);
    void scrollEnd(float);
    void update(float dt) override;

private:
    void touchEnded(engine::Touch& touch);
    engine::Vec2 contentOffset() const { return container_->position(); }

    float gap_ = 0;
    int count_ = 0;
    // The row's window: the finger never drags it, so it is a plain node whose container
    // moves by the content offset.
    engine::Node* view_ = nullptr;
    engine::Node* container_ = nullptr;
    std::vector<engine::Ref<ScrollNode>> items_;
    int curIndex_ = 0;
    bool scrolling_ = false;
    engine::Vec2 touchStart_;
    float baseScale_ = 1;
    std::shared_ptr<engine::TouchListener> listener_;
};
