// Ready-made starry backgrounds: fields of twinkling stars that scroll sideways, upwards or
// both ways under a parallax node, with shooting stars flying across.
#pragma once

#include <string>

#include "Classes/GameType.h"
#include "Classes/scene/SceneBase/GLGlobalView.h"
#include "Classes/scene/SceneBase/GLNode.h"

namespace engine {
class ParallaxNode;
}

class GLLandscapeViewBase : public GLNode {
public:
    static GLLandscapeViewBase* create() { return engine::create<GLLandscapeViewBase>(); }
    bool init();

    /// The star pictures' prefix: the running game's code and "_star_" in the game scene,
    /// else "or_star_". The pictures are the prefix, 1 and ".png".
    static std::string getStarName(GameType type);

    /// Moves the view by `velocity` every second, for ever.
    void autoRun(engine::Vec2 velocity);
    /// Stops the view's motion and its strip.
    void stop();
    void update(float dt) override;

    engine::ParallaxNode* getParallaxNode() const { return parallax_; }
    GLNode* getStrip() const { return strip_; }

protected:
    /// Star fields over `area` from `origin`, cells of `cell`, each star twinkling.
    GLGlobalView* starField(engine::Vec2 origin, engine::Size area, engine::Size cell) const;

    GLGlobalView::SpriteFunc twinkle_;
    engine::ParallaxNode* parallax_ = nullptr;  // a child
    GLNode* strip_ = nullptr;                   // a child of the parallax node, once made
};

class GLLandscapeViewHorizontal : public GLLandscapeViewBase {
public:
    /// Stars above `bottom`; the second argument is not used.
    static GLLandscapeViewHorizontal* create(float bottom, int unused) {
        return engine::create<GLLandscapeViewHorizontal>(bottom, unused);
    }
    bool init(float bottom, int unused);
};

class GLLandscapeViewVertical : public GLLandscapeViewBase {
public:
    static GLLandscapeViewVertical* create() { return engine::create<GLLandscapeViewVertical>(); }
    bool init();
};

class GLLandscapeView2D : public GLLandscapeViewBase {
public:
    static GLLandscapeView2D* create() { return engine::create<GLLandscapeView2D>(); }
    bool init();
};
