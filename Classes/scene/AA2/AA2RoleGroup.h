// The AA2 queue: the figures still to throw, head first, standing one above the other under
// the disc. Each throw sends the head up to the disc and moves the rest up by one place.
#pragma once

#include "engine/scene/Node.h"

class AA2RoleSprite;

class AA2RoleGroup : public engine::Node {
public:
    static AA2RoleGroup* create() { return engine::create<AA2RoleGroup>(); }
    bool init() { return true; }

    static constexpr float kSpacing = 100;
    static constexpr float kHeadBelowDisc = 700;
    static constexpr float kThrowBelowDisc = 300;  // where a thrown figure stops

    void startNewTurn(bool animated);
    /// Every figure moves by `offset`; the head's arrival frees the taps.
    void moveRoleQueue(engine::Vec2 offset, float duration, bool flag);
    void walkEndFunc(AA2RoleSprite* figure, bool isHead);
    void flyFirstRole();
    void flyEnd(AA2RoleSprite* head);
    void crashFirstRole();

    AA2RoleSprite* getHead() const;
};
