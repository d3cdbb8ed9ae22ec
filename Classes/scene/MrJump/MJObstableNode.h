// One MrJump obstacle, laid out to the right of its origin on the ground line: the kinds
// build their content for the obstacle's number in the game and tell the run-up they need
// and their length.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

/// The obstacle kinds; only the first three are dealt out.
enum class MJObstacleType : int { Thorn = 0, Hoop = 1, Darts = 2, Thief = 3, Extreme = 4, Cloud = 5 };

class MJObstableNode : public GLNode {
public:
    static constexpr float kGroundY = 550;
    static constexpr float kHeroScreenX = 200;
    static constexpr float kRunSpeed = 700;

    /// The node of that kind; null for none.
    static MJObstableNode* createWithType(MJObstacleType type);
    bool init();

    virtual void generateObstalces(int index) = 0;
    virtual void recoverForContinue() {}
    virtual float getNeedReadyLength() const { return needReadyLength_; }
    virtual float getObstacleLength() const { return obstacleLength_; }

    MJObstacleType getObstacleType() const { return type_; }

protected:
    void setNeedReadyLength(float length) { needReadyLength_ = length; }
    void setObstacleLength(float length) { obstacleLength_ = length; }
    /// A uniform number in [0, 1) from the engine's generator.
    static float uniform();

private:
    float needReadyLength_ = 0;
    float obstacleLength_ = 0;
    MJObstacleType type_ = MJObstacleType::Thorn;
};
