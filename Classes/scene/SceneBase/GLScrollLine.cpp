/*
 * Lines up identical hill pieces in a strip and starts its wrapping at once.
 */
#include "Classes/scene/SceneBase/GLScrollLine.h"

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/view/ScrollImage.h"
#include "engine/core/Director.h"
#include "engine/scene/DrawNode.h"

namespace {

constexpr int kPieces = 3;

}  // namespace

bool GLScrollLineNode::init(engine::Color4B colour) {
    // GLScrollLine takes the strip's spacing from the first piece's content width, so the size has
    // to be set here.
    setContentSize(engine::director().visibleSize());
    addChild(GLViewUtil::getInstance()->getCardinalArea(colour));
    return true;
}

bool GLScrollLine::init(engine::Color4B colour) {
    std::vector<engine::Node*> pieces;
    pieces.reserve(kPieces);
    for (int i = 0; i < kPieces; ++i) {
        pieces.push_back(GLScrollLineNode::create(colour));
    }
    // Reading the front piece needs kPieces to be at least 1.
    strip_ =
        ScrollImage::create(pieces, pieces.front()->contentSize().width, false, ScrollDirection::Horizontal);
    addChild(strip_);
    strip_->start();
    return true;
}
