// A row of bottom pieces: sprites of numbered pictures in shuffled slots along a line,
// each at a random scale; laid out anew each time it is recycled.
#pragma once

#include <string>
#include <vector>

#include "Classes/scene/SceneBase/ScrollPieceNode.h"
#include "engine/scene/Sprite.h"

class GLBottomView : public ScrollPieceNode {
public:
    /// Which axes the random scale applies to.
    enum class ScaleMode : int { XOnly = 0, YOnly = 1, Both = 2 };

    static GLBottomView* create(engine::Vec2 origin, engine::Size size, float pieceWidth,
                                const std::string& prefix, int kinds, int count, float minScale,
                                float maxScale, int scaleMode, engine::Vec2 anchor) {
        return engine::create<GLBottomView>(origin, size, pieceWidth, prefix, kinds, count, minScale,
                                            maxScale, scaleMode, anchor);
    }
    void resetStatus() override;
    virtual bool init(engine::Vec2 origin, engine::Size size, float pieceWidth, const std::string& prefix,
                      int kinds, int count, float minScale, float maxScale, int scaleMode,
                      engine::Vec2 anchor);

    /// Smaller pieces sit lower, by up to `amount` units.
    void setLowering(bool on, float amount);
    float getPieceWidth() const { return pieceWidth_; }
    const std::vector<engine::Vec2>& getSlots() const { return slots_; }
    const std::vector<engine::Sprite*>& getSprites() const { return sprites_; }

private:
    engine::Size size_;
    float pieceWidth_ = 0;
    std::string prefix_;
    int kinds_ = 1;
    int count_ = 0;
    float minScale_ = 1, maxScale_ = 1;
    int scaleMode_ = 2;
    std::vector<engine::Vec2> slots_;
    std::vector<engine::Sprite*> sprites_;  // children
    bool lowering_ = false;
    float lowerBy_ = 0;
};
