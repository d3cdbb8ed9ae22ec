// The hero of the stick game: it stands with its bottom right corner on the right edge of
// its platform and faces right.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class StickHeroSprite : public GLRoleSprite {
public:
    static StickHeroSprite* create() { return engine::create<StickHeroSprite>(); }
    bool init();
    /// Stands again, alive, at the screen point where every walk starts.
    void relive();

    static constexpr float kHeight = 120;
    static constexpr engine::Vec2 kStand{260, 592};
};
