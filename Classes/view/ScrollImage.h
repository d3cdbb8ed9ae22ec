// An endless strip: copies of a picture, or given nodes, in a row or a column. While its
// parent moves it, every piece that has left the screen moves to the far end.
#pragma once

#include <string>
#include <vector>

#include "Classes/scene/SceneBase/GLNode.h"

enum class ScrollDirection : int {
    Horizontal = 0,  // along x
    Vertical = 1,    // along y
};

class ScrollImage : public GLNode {
public:
    /// Spacing and length: the picture's width or height.
    static ScrollImage* create(const std::string& image, int count, ScrollDirection direction);
    static ScrollImage* create(const std::string& image, int count, float spacing, ScrollDirection direction);
    static ScrollImage* create(const std::string& image, int count, float spacing, float length,
                               ScrollDirection direction);
    /// `refresh`: a wrapped piece that is a scenery piece resets itself.
    static ScrollImage* create(const std::vector<engine::Node*>& nodes, float spacing, bool refresh,
                               ScrollDirection direction);

    virtual bool init(const std::string& image, int count, float spacing, float length,
                      ScrollDirection direction);
    virtual bool init(const std::vector<engine::Node*>& nodes, float spacing, bool refresh,
                      ScrollDirection direction);

    /// Places the strip and takes that as where it was in the last frame.
    void setStartPoint(engine::Vec2 point);
    void start();
    void stop();
    void update(float dt) override;

private:
    float along(engine::Vec2 point) const;
    void wrap(engine::Node* child, float by);

    float spacing_ = 0;
    bool refresh_ = false;
    ScrollDirection direction_ = ScrollDirection::Horizontal;
    float length_ = 0;
    engine::Vec2 lastWorld_;
};
