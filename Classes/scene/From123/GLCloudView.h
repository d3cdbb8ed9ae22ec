// Scenery pieces laid out from fixed tables of places on the 1080 x 1920 design canvas
// rather than a grid: a sky of stars, a sky of clouds, light streaks low down and a row of
// interchangeable props. Each fills the window; every time its endless strip wraps it, it
// shuffles its table and takes new places.
#pragma once

#include <string>
#include <vector>

#include "Classes/scene/SceneBase/ScrollPieceNode.h"
#include "engine/scene/Sprite.h"

/// Five stars of random sizes in the upper sky.
class GLStarView : public ScrollPieceNode {
public:
    static GLStarView* create() { return engine::create<GLStarView>(); }
    bool init();
    void resetStatus() override;
    const std::vector<engine::Sprite*>& getSprites() const { return sprites_; }

private:
    std::vector<engine::Sprite*> sprites_;  // children
};

/// Two grey clouds of random kinds.
class GLCloudView : public ScrollPieceNode {
public:
    static GLCloudView* create(bool flag) { return engine::create<GLCloudView>(flag); }
    bool init(bool flag);
    void resetStatus() override;
    const std::vector<engine::Sprite*>& getSprites() const { return sprites_; }

private:
    std::vector<engine::Sprite*> sprites_;  // children
    bool flag_ = false;                     // kept for the callers that give it
};

/// Five streaks of light near the bottom.
class GLBottom : public ScrollPieceNode {
public:
    static GLBottom* create(float value) { return engine::create<GLBottom>(value); }
    bool init(float value);
    void resetStatus() override;
    const std::vector<engine::Sprite*>& getSprites() const { return sprites_; }

private:
    std::vector<engine::Sprite*> sprites_;  // children
    float value_ = 0;                       // kept for the callers that give it
};

/// `count` props, each a random picture of the list, on shuffled slots evenly spaced along
/// a line at height `y` across `width`.
class GLScrollView : public ScrollPieceNode {
public:
    static GLScrollView* create(const std::vector<std::string>& pictures, int count, int slots, float y,
                                float width) {
        return engine::create<GLScrollView>(pictures, count, slots, y, width);
    }
    static GLScrollView* create(const std::string& picture, int count, int slots, float y, float width) {
        return create(std::vector<std::string>{picture}, count, slots, y, width);
    }
    bool init(const std::vector<std::string>& pictures, int count, int slots, float y, float width);
    void resetStatus() override;
    const std::vector<engine::Sprite*>& getSprites() const { return sprites_; }

private:
    std::vector<std::string> pictures_;
    int count_ = 0, slots_ = 0;
    float y_ = 0, width_ = 0;
    std::vector<engine::Sprite*> sprites_;  // children
};
