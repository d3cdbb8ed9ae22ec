// The AA game's disc: the numbered disc of the turn, turning counter-clockwise, with the
// figures that have landed on it. It judges each landing by the sector under the top.
#pragma once

#include "engine/scene/Node.h"

class AANumberCircle;
class AARoleSprite;

class AACircleNode : public engine::Node {
public:
    static constexpr float kCentreY = 720;
    static constexpr float kSlideTime = 0.5f;
    static constexpr int kTurnTag = 0;

    static AACircleNode* create() { return engine::create<AACircleNode>(); }
    bool init() { return true; }

    virtual int getColorNumber() const { return count_; }
    virtual float getCircleRadius() const { return radius_; }

    /// Sectors of turn n: 1 to 9, then again from 1.
    static int sectorsOf(int turn);
    static float radiusOf(int sectors);
    /// Degrees per second: 220, 20 more every nine turns, at most 300.
    static float getCurSpeed(int turn);

    void generateNewCircle(int turn, bool animated);
    void startRotate(int turn);
    /// Takes a figure that has just dropped onto the top and judges where it landed.
    void addRoleToSelf(AARoleSprite* figure);
    /// Whether the top of the disc lies within the sector of that number now.
    bool isOnSector(int id) const;
    /// The same for a disc of `count` sectors turned by `rotation` degrees; edges count as inside.
    static bool isTopInSector(int count, int id, float rotation);

    AANumberCircle* getNumberCircle() const { return circle_; }
    engine::Node* getRoleHolder() const { return holder_; }

private:
    void checkCollision(AARoleSprite* figure);

    AANumberCircle* circle_ = nullptr;  // a child, null before the first turn
    engine::Node* holder_ = nullptr;    // a child of the disc
    int count_ = 0;
    float radius_ = 0;
};
