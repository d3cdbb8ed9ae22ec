// What a landing leaves for the hero: whether the next jump is doubled, and the thorn that
// killed it.
#pragma once

#include "Classes/util/Singleton.h"

class TTCubeSprite;

class TTCubeEffecter {
public:
    static TTCubeEffecter* getInstance() {
        return singleton::firstUse<TTCubeEffecter>([] { return new TTCubeEffecter(); });
    }

    bool getTwiceTimeForStep() const { return twice_; }
    void setTwiceTimeForStep(bool twice) { twice_ = twice; }
    TTCubeSprite* getDeadCubeSprite() const { return deadCube_; }
    void setDeadCubeSprite(TTCubeSprite* cube) { deadCube_ = cube; }
    void clearData() {
        twice_ = false;
        deadCube_ = nullptr;
    }

private:
    TTCubeEffecter() = default;
    bool twice_ = false;
    TTCubeSprite* deadCube_ = nullptr;  // a cube of the group
};
