// A tile of the FillAll grid: dull until a figure has visited it, then lit. It dips under a
// figure that leaves or lands on it and springs back to its resting position.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class FACubeSprite : public GLSPrite {
public:
    static FACubeSprite* create() { return engine::create<FACubeSprite>(); }
    bool init();

    virtual bool getVisited() const { return visited_; }
    /// Lights the tile; a second visit changes nothing. The drawing pass keeps its own visit.
    using GLSPrite::visit;
    void visit();
    engine::Vec2 getRestPosition() const { return rest_; }
    void setRestPosition(engine::Vec2 rest);

    /// The dip as a figure leaves: deeper for the hero than for a monster.
    void jumpLeaveMe(bool deep);
    void jumpToMe(bool deep);

private:
    void dip(float depth, float duration);

    bool visited_ = false;
    engine::Vec2 rest_;
};
