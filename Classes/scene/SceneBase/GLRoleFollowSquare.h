// A trail of fading, shrinking, turning squares left behind a hero at a fixed interval.
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/GLNode.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
}  // namespace engine
class GLRoleSprite;

class GLRoleFollowSquare : public GLNode {
public:
    using SquareCallback = std::function<void(engine::Sprite*)>;

    static GLRoleFollowSquare* create(GLRoleSprite* hero, float interval, int count) {
        return engine::create<GLRoleFollowSquare>(hero, interval, count);
    }
    bool init(GLRoleSprite* hero, float interval, int count);

    virtual engine::Vec2 getRoleVecPoint() const { return roleVecPoint; }
    virtual void setRoleVecPoint(engine::Vec2 offset) { roleVecPoint = offset; }
    virtual float getSquareStartScale() const { return squareStartScale; }
    virtual void setSquareStartScale(float scale) { squareStartScale = scale; }
    void setSquareCallback(SquareCallback callback) { callback_ = std::move(callback); }

    void startGenerateSquare();
    void stopGenerateSquare();
    /// Leaves one square at the hero's place; it lives `count` intervals.
    void generateSquare();

private:
    GLRoleSprite* hero_ = nullptr;              // the trail is the hero's child
    engine::SpriteBatchNode* batch_ = nullptr;  // a child of the hero's parent
    float interval_ = 0;
    int count_ = 0;
    engine::Node* heroParent_ = nullptr;
    engine::Vec2 roleVecPoint;
    float squareStartScale = 2.5f;
    SquareCallback callback_;
};
