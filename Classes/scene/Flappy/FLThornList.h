// The flying game's row of thorn pairs, which also finds the pairs that hoops close into doors.
#pragma once

#include "Classes/scene/SceneBase/GLThornList.h"

class FLThornList : public GLThornList {
public:
    static FLThornList* create(engine::SpriteBatchNode* top, engine::SpriteBatchNode* bottom) {
        return engine::create<FLThornList>(top, bottom);
    }
    /// The pairs are recycled by the game layer's frame, so only while the game runs.
    bool init(engine::SpriteBatchNode* top, engine::SpriteBatchNode* bottom) override;

    /// The first pair after the last door whose x is at least x + 350; it becomes the last door.
    GLThornGroup* getNextThornDoorIndex(float x);
    int getLastDoorIndex() const { return lastDoorIndex_; }

    static constexpr float kDoorDistance = 350;

private:
    int lastDoorIndex_ = 0;
};
