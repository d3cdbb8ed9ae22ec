// The course of the flying game: groups of hoops made ahead of the hero from the hoop table,
// each hoop closing a door further on, recycled once they are well off the left edge, and
// checked every frame for the hero's passes.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

class FLHoopParentNode;
class FLHoopSprite;
class FLRoleSprite;

class FLHoopGroup : public engine::Node {
public:
    static FLHoopGroup* create() { return engine::create<FLHoopGroup>(); }
    /// The hoops still live stay in the pool for good; their doors go with this layer.
    ~FLHoopGroup() override;
    /// Makes the first two groups; the third is then picked as the first.
    bool init();

    virtual FLHoopSprite* getTargetHoopSprite() const { return target_; }
    virtual void setTargetHoopSprite(FLHoopSprite* hoop) { target_ = hoop; }

    void addNewHoopSprite();
    /// Floats the hoop between the middle of the window and 400 above, for ever.
    void runHoopSprite(FLHoopSprite* hoop);
    void adjustLinkedDoors(FLHoopParentNode* parent);
    /// Recycles the first group whose end is half a window off the left edge, if any.
    void checkHoopPosition();
    void checkHoopsStatus();
    void resetAllHoopStatus();

    int getGroupCounter() const { return counter_; }
    FLHoopParentNode* getLatestGroup() const { return latest_; }
    const std::vector<engine::Ref<FLHoopSprite>>& getLiveHoops() const { return hoops_; }

    static constexpr float kGroupGap = 1000;
    static constexpr int kMoveTag = 3;
    static constexpr float kFloatSpeed = 150;
    static constexpr float kFloatRange = 400;

private:
    void recycle(FLHoopParentNode* parent);
    void advanceTarget(FLHoopSprite* passed);

    FLRoleSprite* hero_ = nullptr;
    int counter_ = 0;
    FLHoopParentNode* latest_ = nullptr;  // a child
    std::vector<engine::Ref<FLHoopSprite>> hoops_;
    FLHoopSprite* target_ = nullptr;  // one of hoops_ while it lives
};
