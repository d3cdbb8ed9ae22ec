/*
 * Lays out made items in a horizontal scroll view and detects taps on them itself. The touch
 * listener lives from onEnter to onExit; it notes where a finger goes down and compares that with
 * where it lifts. A short sideways move activates the item under the finger, a longer one is left
 * as a drag.
 */
#include "Classes/view/VKScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"

namespace {

constexpr float kTapDistance = 30;

}  // namespace

VKScrollLayer* VKScrollLayer::create(int count, const Maker& make, float gap, float y, int startIndex) {
    return engine::create<VKScrollLayer>(count, make, gap, y, startIndex);
}

bool VKScrollLayer::init(int count, const Maker& make, float gap, float y, int startIndex) {
    engine::Layer::init();
    engine::Size window = engine::director().visibleSize();
    scrollView_ = engine::ScrollView::create(window);
    scrollView_->setDirection(engine::ScrollView::Direction::Horizontal);
    scrollView_->setContainerSize({gap * float(count), window.height});
    scrollView_->onScroll = [this](engine::ScrollView*) { scrollViewDidScroll(); };
    addChild(scrollView_);
    for (int i = 0; i < count; ++i) {
        ScrollNode* item = make(i, count);
        if (!item) {
            // A null from the maker leaves its slot empty; the other items keep their places.
            continue;
        }
        item->setPosition(gap * (float(i) + 0.5f), y);
        scrollView_->container()->addChild(item);
        items_.emplace_back(item);
    }
    // The offset at which the row's right edge meets the window's. With gap 300, 10 items and a
    // window 1000 wide it is -2000, so start index 8 asks for -2400 and gets -2000.
    float end = -(gap * float(count) - window.width);
    scrollView_->setContentOffset({std::max(-gap * float(startIndex), end), 0});
    return true;
}

void VKScrollLayer::onEnter() {
    engine::Layer::onEnter();
    listener_ = engine::director().events().addTouchListener(this, true);
    listener_->onBegan = [this](engine::Touch& touch) {
        touchStart_ = touch.location;
        return true;
    };
    listener_->onEnded = [this](engine::Touch& touch) { touchEnded(touch); };
}

void VKScrollLayer::onExit() {
    engine::Layer::onExit();
    engine::director().events().remove(listener_);
    listener_.reset();
}

void VKScrollLayer::touchEnded(engine::Touch& touch) {
    // Only sideways movement is measured, and exactly 30 still counts as a tap.
    if (std::abs(touch.location.x - touchStart_.x) > kTapDistance) {
        return;
    }
    for (const auto& item : items_) {
        engine::Vec2 centre = item->getWorldPosition();
        engine::Size size = item->contentSize();
        if (std::abs(touch.location.x - centre.x) <= size.width / 2 &&
            std::abs(touch.location.y - centre.y) <= size.height / 2) {
            item->activate();
            return;
        }
    }
}
