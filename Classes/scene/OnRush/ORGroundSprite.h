// One tile of the runner's floor: 500 wide, its surface at y 780, tile i standing at
// (500 i, 0) in the world container.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class ORGroundSprite : public GLSPrite {
public:
    static constexpr float kWidth = 500;
    static constexpr float kSurfaceY = 780;
    static constexpr const char* kPicture = "gl_ground01.png";
    static constexpr const char* kTrapPicture = "gl_ground02.png";

    static ORGroundSprite* create() { return engine::create<ORGroundSprite>(); }
    bool init();

    virtual int getGroundIndex() const { return groundIndex_; }
    virtual void setGroundIndex(int index) { groundIndex_ = index; }

    engine::Vec2 getGroundPosition() const { return {kWidth * float(groundIndex_), 0}; }
    /// The plain picture again, back in its place, standing still.
    void refresh();
    /// Shows another picture at the tile's size.
    void showPicture(const char* picture);

private:
    int groundIndex_ = 0;
};
