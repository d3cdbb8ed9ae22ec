/*
 * init creates a fixed set of sprites and slots once, and resetStatus only deals them out again
 * with new pictures, scales and places. Recycling the piece therefore adds no nodes. A change made
 * by setLowering shows from the next resetStatus on.
 */
#include "Classes/scene/SceneBase/GLBottomView.h"

#include <algorithm>

#include "Classes/scene/SceneBase/GLShuffle.h"

using engine::Size;
using engine::Vec2;

bool GLBottomView::init(Vec2 origin, Size size, float pieceWidth, const std::string& prefix, int kinds,
                        int count, float minScale, float maxScale, int scaleMode, Vec2 anchor) {
    size_ = size;
    prefix_ = prefix;
    kinds_ = std::max(1, kinds);
    count_ = count;
    minScale_ = minScale;
    maxScale_ = maxScale;
    scaleMode_ = scaleMode;
    setContentSize(size);
    for (int i = 0; i < count; ++i) {
        auto* sprite = engine::Sprite::create();
        sprite->setAnchor(anchor);
        addChild(sprite);
        sprites_.push_back(sprite);
    }
    // The piece width is stretched so that whole slots fill the row: 1080 wide with pieces of 250
    // gives 4 slots of 270, the first centred 135 from the origin. The inner max guards against
    // widths below 1, which truncate to zero.
    int slots = std::max(1, int(size.width) / std::max(1, int(pieceWidth)));
    pieceWidth_ = size.width / float(slots);
    for (int i = 0; i < slots; ++i) {
        slots_.push_back({origin.x + pieceWidth_ * (float(i) + 0.5f), origin.y});
    }
    resetStatus();
    return true;
}

void GLBottomView::setLowering(bool on, float amount) {
    lowering_ = on;
    lowerBy_ = amount;
}

void GLBottomView::resetStatus() {
    glrandom::shuffle(slots_);
    for (size_t i = 0; i < sprites_.size(); ++i) {
        engine::Sprite* sprite = sprites_[i];
        sprite->setFrame(prefix_ + std::to_string(lrand48() % kinds_ + 1) + ".png");
        float s = minScale_ + (maxScale_ - minScale_) * glrandom::fraction();
        switch (GLBottomView::ScaleMode(scaleMode_)) {
            case ScaleMode::XOnly:
                sprite->setScale(s, 1);
                break;
            case ScaleMode::YOnly:
                sprite->setScale(1, s);
                break;
            default:
                sprite->setScale(s);
                break;
        }
        // With more sprites than slots the index wraps, and several sprites share a slot.
        Vec2 slot = slots_[i % slots_.size()];
        if (lowering_ && maxScale_ != minScale_) {
            // With scales 0.5 to 1 and lowerBy_ 40, a piece at 0.75 drops by 20 and one at full
            // scale stays on the line. Equal limits are excluded above because they would divide
            // by zero.
            slot.y -= (maxScale_ - s) / (maxScale_ - minScale_) * lowerBy_;
        }
        sprite->setPosition(slot);
    }
}
