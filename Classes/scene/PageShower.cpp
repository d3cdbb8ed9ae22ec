/*
 * Builds a centred row of page dots and swaps their pictures to mark the current page. All dots
 * start unselected, so none is lit until showCurPage() is called.
 */
#include "Classes/scene/PageShower.h"

#include "engine/core/Director.h"

namespace {

constexpr const char* kSelected = "pagedot_selected.png";
constexpr const char* kUnselected = "pagedot_unselected.png";
constexpr float kDotsY = 100;
constexpr float kDotGap = 50;

}  // namespace

bool PageShower::init(int count) {
    count_ = count;
    // On a width of 1080, three dots start at 540 - 50 = 490 and stand at 490, 540 and 590.
    float first = engine::director().visibleSize().width / 2 - float(count - 1) * kDotGap / 2;
    for (int i = 0; i < count; ++i) {
        auto* dot = engine::Sprite::create(kUnselected);
        dot->setPosition(first + float(i) * kDotGap, kDotsY);
        addChild(dot);
        dots_.emplace_back(dot);
    }
    return true;
}

void PageShower::showCurPage(int page) {
    for (int i = 0; i < count_; ++i) {
        // A page outside 0 to count_ - 1 leaves every dot unlit.
        dots_[size_t(i)]->setFrame(i == page ? kSelected : kUnselected);
    }
}
