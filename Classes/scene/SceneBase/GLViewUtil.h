// Measuring nodes, moving a node to another parent without a visible jump, curve points,
// short pop-up texts and blinks, and endless back-and-forth motions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class ClippingNode;
class DrawNode;
class Node;
class Sprite;
class Texture;
}  // namespace engine

class GLViewUtil {
public:
    static GLViewUtil* getInstance();

    /// The product of the uniform scales of the node and all its ancestors.
    float getNodeFactScale(const engine::Node* node) const;
    /// Keeps the node's place on screen; its new scale ignores the new parent's ancestors.
    void changeParent(engine::Node* node, engine::Node* newParent);

    /// `count` points of a throw from (0, 0) over the apex (sW / 2, sH) down to (sW, 0).
    std::vector<engine::Vec2> getParaTrack(float s, float width, float height, int count) const;
    /// k points per given point of the cardinal spline (tension 0) through them.
    std::vector<engine::Vec2> getCardinalSpline(const std::vector<engine::Vec2>& points, int k) const;
    /// The band between the curve through the points and the curve moved by `offset`, for a stencil.
    engine::DrawNode* getCardinalArea(const std::vector<engine::Vec2>& points, engine::Vec2 offset) const;
    /// A gentle hill across the window, filled 800 units downwards.
    engine::DrawNode* getCardinalArea(engine::Color4B colour) const;
    /// Clipping nodes at (0, 0) that show their children within the rectangle or the band.
    engine::ClippingNode* getClippingNode(const engine::Rect& rect) const;
    engine::ClippingNode* getClippingNode(const std::vector<engine::Vec2>& points, engine::Vec2 offset) const;

    /// Pops a picture (atlas frame or file) or, when `text` names none, a black text on the
    /// running scene, and removes it after a moment. Answers what it shows, null without a scene.
    engine::Node* showRemindText(const std::string& text, engine::Vec2 position);
    engine::Node* showPerfectEffect();
    engine::Node* showTimeOverEffect();
    /// Blinks `times` times in 0.2 s each, or for ever with kShakeForever.
    void shakeNode(engine::Node* node, int times);
    static constexpr int kShakeForever = -2;

    /// `count` pictures fly out of `centre` by `radius`, slowing and fading, and go; their batch
    /// circles by `orbit` degrees meanwhile.
    void blastCircle(engine::Node* parent, const std::string& file, engine::Vec2 centre, float duration,
                     int count, float radius, int z, float orbit, float scale);
    /// A copy of the sprite's picture, brightened by `amount` or turned grey.
    engine::Texture* graylightWithSprite(engine::Sprite* sprite, bool brighten, int amount);

    /// A 20-unit line of "gl_line02.png" from `from` to `to`.
    engine::Sprite* drawSolidLine(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, float unused);
    void drawSolidRect(engine::Node* parent, const engine::Rect& rect, engine::Color4B colour);

    /// From `s`: to a, back, to b, back, for ever at `speed` units per second.
    void runUpDownAction(engine::Node* node, engine::Vec2 s, engine::Vec2 a, engine::Vec2 b, float speed,
                         bool swap);
    void runRandUpDownAction(engine::Node* node, engine::Vec2 a, engine::Vec2 b, float speed);
    /// From `s`: to a, a jump to b, back to s, for ever.
    void runSinUpDownAction(engine::Node* node, engine::Vec2 s, engine::Vec2 a, engine::Vec2 b, float speed,
                            bool swap);
    /// Breathes between the current scale and `factor` times it, `duration` each way.
    void runScaleBreathAction(engine::Node* node, float factor, float duration);

private:
    GLViewUtil() = default;
};
