// An endless plane of screen-sized tiles, wrapped by whole rows and columns in both
// directions while its parent moves it.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLNode.h"

class ScrollImage2D : public GLNode {
public:
    using Rows = std::vector<std::vector<engine::Node*>>;

    /// Starts at once. Every row must be as long as the first.
    static ScrollImage2D* create(const Rows& rows);
    bool init(const Rows& rows);

    void start();
    void stop();
    void moveColumn(int column, float dx);
    void moveRow(int row, float dy);
    void update(float dt) override;

private:
    void checkHorizontal(engine::Vec2 world);
    void checkVertical(engine::Vec2 world);

    int rowCount_ = 0;
    int columnCount_ = 0;
    Rows tiles_;
    engine::Vec2 lastWorld_;
};
