/*
 * Star backgrounds that scroll sideways, upright or in both directions. The base sets up the
 * parallax node, the shooting stars and the twinkle callback, and the three variants fill strips
 * or a plane with star fields and remember it in strip_. Motion comes from moving the view, with
 * autoRun or from outside; update then has the parallax node place its children again. stop ends
 * both the view's actions and the strip.
 */
#include "Classes/scene/SceneBase/GLLandscapeView.h"

#include <vector>

#include "Classes/GameInfoManager.h"
#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/GLFlyStarNode.h"
#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/view/ScrollImage.h"
#include "Classes/view/ScrollImage2D.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr int kPieces = 3;
constexpr float kMinStar = 0.1f, kMaxStar = 0.4f;
constexpr float kTwinkleWait = 2, kTwinkleSpread = 5;  // seconds between twinkles
constexpr float kTwinkleFade = 1;
constexpr Vec2 kFlyStarRatio{0.3f, 0};
constexpr float kStripRatio = 0.2f;
constexpr float kHorizontalCellWidth = 300;
constexpr float kVerticalCell = 300;
constexpr float kPlaneCell = 380;

Size window() {
    return engine::director().visibleSize();
}

void twinkle(engine::Sprite* star) {
    // A star comes here again whenever its piece is laid out anew. The old endless action must go
    // first, or they would pile up, and the opacity is reset because it may have been caught in
    // mid-fade.
    star->stopAllActions();
    star->setOpacity(255);
    // Drawn once for a star and kept for its whole loop, so that the stars do not blink in step. A
    // wait of 3 seconds gives a cycle of 5 with the two fades.
    float wait = kTwinkleWait + kTwinkleSpread * glrandom::fraction();
    star->run(engine::repeatForever(
        engine::sequence(engine::delay(wait), engine::fadeOut(kTwinkleFade), engine::fadeIn(kTwinkleFade))));
}

}  // namespace

bool GLLandscapeViewBase::init() {
    // Must be set before a star field is built, since starField passes it on; the derived inits
    // therefore call this one first.
    twinkle_ = twinkle;
    parallax_ = engine::ParallaxNode::create();
    addChild(parallax_);
    parallax_->addChild(GLFlyStarNode::create(), 0, kFlyStarRatio, {});
    scheduleUpdate();
    return true;
}

void GLLandscapeViewBase::update(float /*dt*/) {
    // As in GLGameView: the strips must see their pieces' new places when the view moves.
    parallax_->placeChildren();
}

std::string GLLandscapeViewBase::getStarName(GameType type) {
    if (SceneManager::getInstance()->getSceneType() != SceneType::Game) {
        return "or_star_";
    }
    // GLGlobalView adds the number and ".png" to this prefix, so outside a game the picture is
    // "or_star_1.png".
    return GameInfoManager::getInstance()->gameInfos[type].code + "_star_";
}

GLGlobalView* GLLandscapeViewBase::starField(Vec2 origin, Size area, Size cell) const {
    std::string prefix = getStarName(GlobalData::getInstance()->getGameType());
    // One kind of picture, and a count of -1 to put a star in each cell.
    return GLGlobalView::create(origin, area, cell, prefix, 1, -1, kMinStar, kMaxStar, twinkle_);
}

void GLLandscapeViewBase::autoRun(Vec2 velocity) {
    // The move lasts one second, so `velocity` is in units per second: {-100, 0} shifts a strip of
    // ratio 0.2 by 20 a second.
    run(engine::repeatForever(engine::moveBy(1, velocity)));
}

void GLLandscapeViewBase::stop() {
    stopAllActions();
    // The variants keep different strip types in strip_, so the type is found by casting. While
    // strip_ is null both casts give null and only the view's actions stop.
    if (auto* row = dynamic_cast<ScrollImage*>(strip_)) {
        row->stop();
    } else if (auto* plane = dynamic_cast<ScrollImage2D*>(strip_)) {
        plane->stop();
    }
}

bool GLLandscapeViewHorizontal::init(float bottom, int /*unused*/) {
    GLLandscapeViewBase::init();
    Size w = window();
    Size area{w.width, w.height - bottom};
    std::vector<engine::Node*> pieces;
    pieces.reserve(kPieces);
    for (int i = 0; i < kPieces; ++i) {
        // In a window of 900 by 600 with `bottom` at 100, a piece gets 3 columns and 500 / 150,
        // truncated to 3, rows: 9 stars.
        pieces.push_back(starField({0, bottom}, area, {kHorizontalCellWidth, w.height / 4}));
    }
    auto* strip = ScrollImage::create(pieces, area.width, true, ScrollDirection::Horizontal);
    parallax_->addChild(strip, 0, {kStripRatio, 0}, {});
    strip->start();
    strip_ = strip;
    return true;
}

bool GLLandscapeViewVertical::init() {
    GLLandscapeViewBase::init();
    Size w = window();
    std::vector<engine::Node*> pieces;
    pieces.reserve(kPieces);
    for (int i = 0; i < kPieces; ++i) {
        pieces.push_back(starField({0, 0}, w, {kVerticalCell, kVerticalCell}));
    }
    auto* strip = ScrollImage::create(pieces, w.height, true, ScrollDirection::Vertical);
    // The half-window offset is given here and again as the strip's start point; change the two
    // together, and set the start point before the strip starts.
    parallax_->addChild(strip, 0, {0, kStripRatio}, {0, w.height / 2});
    strip->setStartPoint({0, w.height / 2});
    strip->start();
    strip_ = strip;
    return true;
}

bool GLLandscapeView2D::init() {
    GLLandscapeViewBase::init();
    ScrollImage2D::Rows rows(kPieces);
    for (auto& row : rows) {
        for (int i = 0; i < kPieces; ++i) {
            // Nine window-sized fields in three rows. In a window of 800 by 600 a field has 2
            // columns and 1 row, so the plane holds 18 stars.
            row.push_back(starField({0, 0}, window(), {kPlaneCell, kPlaneCell}));
        }
    }
    auto* plane = ScrollImage2D::create(rows);
    // The ratio is set on both axes, so the plane follows the view whichever way it moves.
    parallax_->addChild(plane, 0, {kStripRatio, kStripRatio}, {});
    strip_ = plane;
    return true;
}
