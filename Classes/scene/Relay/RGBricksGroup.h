// The Relay obstacles on the track, oldest first. A new one is placed ahead of the runner
// only once the newest has been passed; old ones go once they and the next have left the
// screen.
#pragma once

#include "Classes/scene/Relay/RGBricksBaseNode.h"

class RGBricksGroup : public GLNode {
public:
    static constexpr float kAheadOfRunner = 1220;  // on a 1080 window

    static RGBricksGroup* create() { return engine::create<RGBricksGroup>(); }
    bool init();

    virtual RGBricksType getLastBricksType() const { return lastType_; }

    void addFewBricksForStart() { addNewBricks(RGBricksType::None); }
    /// That kind, or a dealt one for None.
    void addNewBricks(RGBricksType type);
    void checkAddNewBricks();
    bool checkPassed();
    bool checkStartPassed();
    /// Drops the oldest obstacle once it and the next have left the screen to the left.
    void checkPositions();
    void clearAllBricks();
    /// A coin in the air just past the newest obstacle.
    void addCoinSprite();

    RGBricksBaseNode* getLastBricks() const { return last_; }
    int getCount() const { return count_; }
    RGBricksBaseNode* getBricks(size_t i) const;
    size_t getBricksCount() const { return children().size(); }

private:
    RGBricksBaseNode* last_ = nullptr;  // a child
    int count_ = 0;
    RGBricksType lastType_ = RGBricksType::None;
};
