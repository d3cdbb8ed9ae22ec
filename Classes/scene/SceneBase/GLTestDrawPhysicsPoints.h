// A developer's tool for tracing the physics outline of a picture: each tap drops a dot
// and records the point; "展示效果" ties the outline to the picture and logs the point list
// in the form that GLSPrite::tiePhysicsPolygon reads.
#pragma once

#include <string>
#include <vector>

#include "Classes/scene/SceneBase/GameLayerBase.h"

class GLSPrite;

class GLTestDrawPhysicsPoints : public GameLayerBase {
public:
    static GLTestDrawPhysicsPoints* create() { return engine::create<GLTestDrawPhysicsPoints>(); }
    using GameLayerBase::init;
    /// Builds the tool without the game frame: no pause button, no speed controller.
    bool init();

    /// Forgets the points and dots and shows the current picture afresh.
    void clearData();
    void showNext();
    /// Ties the traced outline to the picture, draws the bodies and logs the points.
    void showEffect();
    bool eventTouchBegan(engine::Touch& touch) override;

    /// The points as whole numbers, "x,y," one after another.
    std::string pointText() const;
    const std::vector<engine::Vec2>& getPoints() const { return points_; }
    GLSPrite* getPicture() const { return picture_; }
    int getIndex() const { return index_; }

private:
    void addMenu();

    std::vector<std::string> pictures_{"sk_stone01.png", "sk_stone02.png"};
    GLSPrite* picture_ = nullptr;      // a child of the layer
    engine::Node* dotNode_ = nullptr;  // a child of the layer
    std::vector<engine::Vec2> points_;
    int index_ = 0;
};
