// A cell of the OnePath board: a plain floor tile on the path, a lit one elsewhere.
#pragma once

#include "Classes/scene/SceneBase/GLGridSprite.h"

class OPGridSprite : public GLGridSprite {
public:
    static OPGridSprite* create() { return engine::create<OPGridSprite>(); }
    using GLGridSprite::init;
    /// 150 units wide at the design width on a board of 4 columns.
    bool init();

    virtual bool getVisited() const { return visited_; }
    /// Lit when visited; the picture changes only with the flag.
    void setVisited(bool visited);

private:
    bool visited_ = false;
};
