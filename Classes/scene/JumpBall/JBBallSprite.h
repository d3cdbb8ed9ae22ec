// A cloud of the jumping game: it squashes and sinks when the hero bounces off it, scores on
// its first bounce only, and is placed anew above the column once it has left the screen.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class JBBallSprite : public GLSPrite {
public:
    /// GL status of a cloud that a bounce can use, and of one that is squashing.
    static constexpr GLStatus kLive = 1;
    static constexpr GLStatus kUntouchable = 0;
    static constexpr int kTag = 3;
    /// The kind of every cloud made; kind 1 would double the score.
    static constexpr int kNormalKind = 0;
    static constexpr int kDoubleKind = 1;
    static constexpr float kWidth = 200;  // at the first cloud
    static constexpr float kBodyFactor = 0.8f;

    /// Clouds made live since the layer was built; each one is a little smaller.
    static int s_BallNumber;

    static JBBallSprite* create() { return engine::create<JBBallSprite>(); }
    bool init();

    /// Its scale when it is the `number`th cloud made live and its picture is that wide.
    static float scaleFor(int number, float pictureWidth);

    /// A new picture, size and body; touchable, not visited.
    void setLive();
    /// The squash of a bounce, after which it is touchable again (kind 0) or placed anew.
    void runDisappearStatus();
    /// Swings for ever across the window at its height.
    void runNomralStatus();
    /// Shuttles for ever between two points at its repeat speed.
    void runRepeatWithTargets(engine::Vec2 a, engine::Vec2 b);

    bool getVisited() const { return visited_; }
    int getBallType() const { return ballType_; }
    float getOwnScale() const { return ownScale_; }
    float getRepeatSpeed() const { return repeatSpeed_; }
    void setRepeatSpeed(float speed) { repeatSpeed_ = speed; }

private:
    bool visited_ = false;
    int ballType_ = kNormalKind;
    float ownScale_ = 1;
    float repeatSpeed_ = 300;  // units per second
};
