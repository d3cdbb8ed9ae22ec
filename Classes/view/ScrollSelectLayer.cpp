/*
 * Turns a touch into a tap on the current item or a snap to a neighbour. At rest the container's x
 * is minus the index times the gap. A swipe starts the move, the scaling on every frame and a
 * timer of the same duration; scrollEnd() then stops the scaling and tells the item. curIndex_
 * already names the new item while the row still moves.
 */
#include "Classes/view/ScrollSelectLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/MusicManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kTapDistance = 30;  // a release within this of the start is a tap
constexpr float kSnapSpeed = 2500;  // units per second
constexpr int kSnapTag = 1;
constexpr const char* kScrollEndKey = "ScrollSelectLayer_scrollEnd";

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

ScrollSelectLayer* ScrollSelectLayer::create(const std::vector<ScrollNode*>& items, float gap, float y,
                                             float baseScale, int startIndex) {
    return engine::create<ScrollSelectLayer>(items, gap, y, baseScale, startIndex);
}

bool ScrollSelectLayer::init(const std::vector<ScrollNode*>& items, float gap, float y, float baseScale,
                             int startIndex) {
    engine::Layer::init();
    gap_ = gap;
    count_ = int(items.size());
    items_.assign(items.begin(), items.end());
    baseScale_ = baseScale;
    curIndex_ = startIndex;
    scrolling_ = false;
    view_ = engine::Node::create();
    view_->setPosition(-gap / 2, 0);
    view_->setContentSize({1.5f * window().width, window().height});
    addChild(view_);
    container_ = engine::Node::create();
    container_->setContentSize({float(count_ + 2) * gap, window().height});
    view_->addChild(container_);
    for (int i = 0; i < count_; ++i) {
        // With the view's offset of half a gap, the start item lands one gap from the layer's left
        // edge: for a gap of 540 and index 2 that is 1890 - 270 - 1080 = 540. It is therefore
        // centred when the gap is half the window's width.
        items[size_t(i)]->setPosition(gap * (float(i) + 1.5f), y);
        container_->addChild(items[size_t(i)]);
    }
    container_->setPosition(-float(startIndex) * gap, 0);
    adjustLogoSize();
    return true;
}

void ScrollSelectLayer::scrollViewDidScroll() {
    adjustLogoSize();
}

int ScrollSelectLayer::getCurIndex() {
    return curIndex_;
}

bool ScrollSelectLayer::getScrolling() {
    return scrolling_;
}

void ScrollSelectLayer::onEnter() {
    engine::Layer::onEnter();
    listener_ = engine::director().events().addTouchListener(this, true);
    listener_->onBegan = [this](engine::Touch& touch) {
        touchStart_ = touch.location;
        return true;
    };
    listener_->onEnded = [this](engine::Touch& touch) { touchEnded(touch); };
}

void ScrollSelectLayer::onExit() {
    engine::Layer::onExit();
    engine::director().events().remove(listener_);
    listener_.reset();
}

void ScrollSelectLayer::adjustLogoSize() {
    float half = window().width / 2;
    for (const auto& item : items_) {
        float x = item->getWorldPosition().x;
        bool outside = x <= 0 || x >= window().width;
        // The scale is baseScale_ at the centre and half of it at the edges and beyond. In a
        // window of 1080 an item at 270 gets 1.5 * baseScale_ / 2, three quarters.
        item->setScale(outside ? baseScale_ / 2 : (2 - std::abs(x - half) / half) * baseScale_ / 2);
    }
}

void ScrollSelectLayer::touchEnded(engine::Touch& touch) {
    float dx = touch.location.x - touchStart_.x;
    // Only the horizontal distance counts, so a vertical drag is treated as a tap and must end on
    // the item to activate it.
    if (std::abs(dx) > kTapDistance) {
        MusicManager::getInstance()->playEffect(EffectType::Slide);
        adjustScrollView(dx);
        return;
    }
    if (curIndex_ < 0 || curIndex_ >= count_) {
        return;
    }
    ScrollNode* item = items_[size_t(curIndex_)];
    engine::Vec2 centre = item->getWorldPosition();
    engine::Size size = item->contentSize();
    if (std::abs(touch.location.x - centre.x) <= size.width / 2 &&
        std::abs(touch.location.y - centre.y) <= size.height / 2) {
        item->activate();
    }
}

void ScrollSelectLayer::adjustScrollView(float dx) {
    if (int(gap_) == 0) {
        return;  // items less than a unit apart have no place to snap to
    }
    scrolling_ = true;
    container_->stopAllActions();
    float x0 = contentOffset().x;
    // r is how far the row stands past a resting place, from 0 down to minus the gap. It leads to
    // the nearest resting place and one step on from there: with a gap of 540 and a swipe to the
    // left, x0 = -700 gives r = -160 and -1240 + 160 = -1080, while x0 = -900 gives r = -360 and
    // -1440 - 180 = -1620.
    float r = float(int(x0) % int(gap_));
    float base = dx > 0 ? x0 + gap_ : x0 - gap_;
    float target = r > -gap_ / 2 ? base + std::abs(r) : base - (gap_ - std::abs(r));
    // Three items 540 apart limit the target to -1080 to 0, so a swipe past the end stays on the
    // last item.
    target = std::clamp(target, float(1 - count_) * gap_, 0.0f);
    float duration = std::abs(target - x0) / kSnapSpeed;
    container_->run(engine::moveTo(duration, {target, contentOffset().y}), kSnapTag);
    scheduleUpdate();  // the items are scaled while the row moves
    // The 50 makes up for a target just short of a full step: -1079.5 gives 1129 / 540 = 2, where
    // 1079 / 540 would give 1.
    curIndex_ = int(50 - target) / int(gap_);
    // The end of an earlier snap must not fire during this one, or it would stop the scaling too
    // soon.
    unschedule(kScrollEndKey);
    scheduleOnce(
        kScrollEndKey, [this](float dt) { scrollEnd(dt); }, duration);
}

void ScrollSelectLayer::scrollEnd(float /*dt*/) {
    unscheduleUpdate();
    adjustLogoSize();
    // Cleared before selected(), so the item sees a row at rest.
    scrolling_ = false;
    if (curIndex_ >= 0 && curIndex_ < count_) {
        items_[size_t(curIndex_)]->selected();
    }
}

void ScrollSelectLayer::update(float /*dt*/) {
    scrollViewDidScroll();
}
