// The Orbitum hero: it runs round its ring half a turn a second; a tap moves it to the next
// ring outward. Landing on a red ring, meeting a thorn or being swallowed with its ring by
// the centre ends the round.
#pragma once

#include "Classes/scene/Orbitum/OBRoleSprite.h"

class OBLeadSprite : public OBRoleSprite {
public:
    static constexpr float kHeight = 80;
    static constexpr float kAnglePerSecond = 180;
    static constexpr float kDeadTurn = -30;

    static OBLeadSprite* create() { return engine::create<OBLeadSprite>(); }
    bool init();

    /// Starts circling the first ring at a random angle; the rings wait for the game.
    void start();
    void jumpToNextCircle();
    void dead();
    void runDead();
    /// The death of an empty energy bar.
    void outOfEnergy();
    /// Back to life on the outermost safe ring, for the revive path.
    void relive();
    /// A clearing wave grows from the hero and removes the thorns it reaches.
    void clearAllEnemy();

    void eventCircleSpriteDisappear(engine::Object* ring) override;
    void disappearToCenter() override;

private:
    float randomAngle() const;
};
