/*
 * Lays stretched copies of one dash picture side by side and hands them to a ScrollImage, set
 * scrolling at once if asked.
 */
#include "Classes/scene/SceneBase/GLLine.h"

#include <vector>

#include "Classes/view/ScrollImage.h"
#include "engine/scene/Sprite.h"

namespace {

const char* const kDash = "gl_line_03.png";
constexpr float kOverlap = 20;

}  // namespace

bool GLLine::init(float width, float y, bool start) {
    float c = engine::Sprite::create(kDash)->contentSize().width;
    if (c <= 0) {
        return true;
    }
    std::vector<engine::Node*> dashes;
    // A width of 100 with dashes of 40 gives int(3.5) = 3, enough to cover 120.
    for (int i = 0; i < int(width / c + 1); ++i) {
        auto* dash = engine::Sprite::create(kDash);
        dash->setAnchor({0, 0.5f});  // each dash covers its own stretch of the strip
        // Each dash grows 20 units past its pitch, hiding the seams.
        dash->setScaleX((c + kOverlap) / c);
        dash->setPosition(float(i) * c, 0);
        dashes.push_back(dash);
    }
    auto* strip = ScrollImage::create(dashes, c, false, ScrollDirection::Horizontal);
    strip->setPosition(0, y);
    addChild(strip);
    if (start) {
        strip->start();
    }
    return true;
}
