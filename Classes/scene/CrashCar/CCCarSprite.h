// A runner of the ring: the player, who runs clockwise in the hero's walk, or an enemy ninja
// running the other way. It runs two half circles over and over on a track action inside a
// speed action, changes between the two lanes, and falls over when it is hit.
#pragma once

#include <functional>

#include "Classes/scene/CrashCar/CCAction.h"
#include "Classes/scene/CrashCar/CarInfo.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"

namespace engine {
class Speed;
}

class CCCarSprite : public GLRoleSprite {
public:
    enum CarType : int { Player = 0, Enemy = 1 };
    enum TrackType : int { Outer = 0, Inner = 1 };

    /// The speed action around the track action carries this tag.
    static constexpr int kSpeedTag = 0;
    static constexpr int kEnemySkin = 2;
    static constexpr int kEnemyFrame = 8;
    /// The box of the overlap test is this share of the drawn width and height.
    static constexpr float kBodyFactor = 0.6f;

    static CCCarSprite* create(int carType, const CarInfo& info) {
        return engine::create<CCCarSprite>(carType, info);
    }
    using GLRoleSprite::init;
    bool init(int carType, const CarInfo& info);

    virtual int getCarType() const { return carType_; }
    virtual int getTrackType() const { return trackType_; }
    virtual void setTrackType(int lane) { trackType_ = lane; }
    virtual int getPreTrackType() const { return preTrackType_; }
    virtual void setPreTrackType(int lane) { preTrackType_ = lane; }
    virtual float getStartAngle() const { return startAngle_; }
    virtual void setStartAngle(float angle) { startAngle_ = angle; }
    virtual float getPreDistance() const { return preDistance_; }
    virtual void setPreDistance(float gap) { preDistance_ = gap; }

    /// The running animation, endlessly: the hero's walk or the ninja's run.
    void runAnim();
    /// Two half circles from here round the centre, entered with these functions, repeated.
    void runCircle(const TrackEntry& onEnterA, const TrackEntry& onEnterB);
    /// The player's move to the other lane at the next update.
    void changeTrackAction();
    /// Notes the lane as the previous one, then swaps it when asked.
    void shouldChangeTrack(bool change);
    /// Falls over towards the centre; `then`, when given, runs half a second later.
    void dropDown(std::function<void()> then);

    const CarInfo& getCarInfo() const { return info_; }
    /// The running speed action and the track action inside it; null before runCircle and
    /// once stopped.
    engine::Speed* getSpeedAction() const;
    TrackAction* getTrackAction() const;

private:
    CarInfo info_;
    int carType_ = Player;
    int trackType_ = Outer, preTrackType_ = Outer;
    float startAngle_ = 0;
    float preDistance_ = 0;
};
