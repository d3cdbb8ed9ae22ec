// The ropes of an AA turn: the turn's numbers in a shuffled order, one rope each, hanging
// 200 apart from the centre leftwards. After each right landing the row moves right by one
// rope, so that the next one hangs at the centre.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

class AARoleRope;

class AARoleGroup : public engine::Node {
public:
    static constexpr float kRopeGap = 200;
    static constexpr float kBelowTop = 200;  // from the top of the canvas to the bar
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kStepTime = 0.25f;

    static AARoleGroup* create() { return engine::create<AARoleGroup>(); }
    bool init() { return true; }

    void startNewTurn(int turn, bool animated);
    void dropCurrentRole();
    void readyForNextRole();
    void shakeCurrentRoleNumber();

    AARoleRope* getCurrentRope() const;
    const std::vector<int>& getRoleIds() const { return ids_; }
    int getCurrentIndex() const { return current_; }
    engine::Node* getRopeHolder() const { return holder_; }

private:
    void shuffleRoleIds(int count);
    void initRoles();

    std::vector<int> ids_;
    int current_ = 0;
    engine::Node* holder_ = nullptr;  // a child; the ropes are its children, in id order
};
