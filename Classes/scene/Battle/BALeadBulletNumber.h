// A count of bombs in hand for the Battle hero: once started it shows itself and gains one
// every second. The game does not show it.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class VKLabel;

class BALeadBulletNumber : public GLNode {
public:
    static constexpr float kDigitHeight = 60;

    static BALeadBulletNumber* create() { return engine::create<BALeadBulletNumber>(); }
    bool init();

    void start();
    /// Hides, clears and stops counting.
    void stop();
    void clear();
    bool isEmpty() const { return number_ <= 0; }
    void minusBullet();
    int getNumber() const { return number_; }

private:
    void addBullet(float dt);
    void show();

    VKLabel* label_ = nullptr;  // a child
    int number_ = 0;
};
