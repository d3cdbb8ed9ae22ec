// One half of the DoubleEater screen: a track and its hero, and the column that the hero
// hops into next. Unit 1 is the left half, unit 2 the right. The game layer runs its
// per-frame update; it schedules none of its own.
#pragma once

#include "engine/scene/Layer.h"

class DEGridGroup;
class DEPlayerSprite;

class DEUnitGameBase : public engine::Layer {
public:
    static DEUnitGameBase* create(int unit) { return engine::create<DEUnitGameBase>(unit); }
    using Layer::init;
    bool init(int unit);

    virtual DEGridGroup* getGridGroup() const { return gridGroup_; }
    virtual DEPlayerSprite* getPlayerSprite() const { return player_; }
    virtual int getCurRoadIndex() const { return roadIndex_; }

    void startGame();
    void stopGame();
    /// Heads for the other column from the next hop on.
    void changeRoadIndex();
    /// Recycles the rows that have left the screen.
    void update(float dt) override;
    /// A new hero on that row, with the next rows emptied, hopping at once.
    void continueWithRoleRowIndex(int row);

    bool isFirstUnit() const { return unit_ == 1; }
    int getUnit() const { return unit_; }

private:
    /// Each hero starts in the column next to the middle of the screen.
    int startRoad() const { return isFirstUnit() ? 1 : 0; }
    void addPlayer(int row);

    int unit_ = 1;
    int roadIndex_ = 0;
    DEGridGroup* gridGroup_ = nullptr;  // a child
    DEPlayerSprite* player_ = nullptr;  // a child
};
