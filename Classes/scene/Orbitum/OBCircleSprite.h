// One ring of the Orbitum game. It shrinks steadily towards the centre once the game runs;
// it is red (deadly to jump onto) while its radius is 600 or more, grey below that, and
// keeps the hero's colour while the hero stands on it. At a radius of 10 it is recycled as
// the new outermost ring.
#pragma once

#include <map>

#include "Classes/scene/SceneBase/GLNode.h"

class OBCircle;

/// Posted with the ring when it passes below the radius that swallows what runs on it.
inline constexpr const char* kDisappearEvent = "OB_EVENT_CIRLCE_DISAPPEAR";

enum class OBCircleStatus : int { None = 0, Normal = 1, Lead = 2, Red = 3 };

class OBCircleSprite : public GLNode {
public:
    static constexpr float kRedRadius = 600;
    static constexpr float kSwallowRadius = 50;
    static constexpr float kSmallestRadius = 10;
    static constexpr float kStep = -3;  // per 1/60 s

    static OBCircleSprite* create() { return engine::create<OBCircleSprite>(); }
    bool init();

    virtual int getCircleIndex() const { return index_; }
    virtual void setCircleIndex(int index) { index_ = index; }
    virtual OBCircleStatus getCircleStatus() const { return status_; }

    /// The ring's outlines are drawn with no further work.
    static void loadRadiusDrawnode() {}

    void setRadius(float radius);
    float getCurrentRadius() const { return radius_; }
    void setCircleStatus(OBCircleStatus status);
    void checkAndAdjustStatus();
    /// Red again, shrinking from now on; a recycled ring fades in.
    void startChangeRadius(bool firstRound);
    void stopChangeRadius();
    void updateChangeRadius(float dt);

    OBCircle* getOutline(OBCircleStatus status) const { return outlines_.at(status); }

private:
    int index_ = 0;
    OBCircleStatus status_ = OBCircleStatus::None;
    float radius_ = 0;
    float change_ = 0;
    std::map<OBCircleStatus, OBCircle*> outlines_;  // children
};
