/*
 * Assembles a rope from its picture, the number on its tag and the figure below, placing both by
 * the picture's size.
 */
#include "Classes/scene/AA/AARoleRope.h"

#include "Classes/scene/AA/AARoleSprite.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/scene/Sprite.h"

namespace {

// The numbers draw above everything else of the game, so that all of them make one batch.
constexpr float kNumberGlobalZ = 1;

}  // namespace

bool AARoleRope::init(int id) {
    if (!Node::init()) {
        return false;
    }
    rope_ = engine::Sprite::create("aa_rope.png");
    rope_->setAnchor({0.5f, 1});
    rope_->setScale(kScale);
    addChild(rope_);
    const engine::Size picture = rope_->contentSize();
    label_ = VKLabel::create(VKLabelType::Black, kLabelHeight);
    label_->setNumber(id);
    // In the picture's own unscaled points, as the label is its child; the scale of 0.6 shows a
    // height of 60 as 36.
    label_->setPosition(picture.width / 2, kTagHeight * picture.height);
    label_->setGlobalZ(kNumberGlobalZ);
    // The digits are nodes of their own and need the value set on each.
    for (engine::Node* digits : label_->children()) {
        digits->setGlobalZ(kNumberGlobalZ);
    }
    rope_->addChild(label_);
    role_ = AARoleSprite::create(id);
    role_->setAnchor({0.5f, 1});
    // A picture 500 high hangs down 300, so the figure's top sits at -295.
    role_->setPosition(0, kOverlap - picture.height * kScale);
    addChild(role_);
    return true;
}
