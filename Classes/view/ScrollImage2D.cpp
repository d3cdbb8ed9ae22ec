/*
 * Lays the tiles out in a grid one window apart and wraps whole rows and columns as the plane
 * moves. Each update checks both axes against the last world position and stores the new one only
 * afterwards, since both checks need the old value. The first row stands for all columns, and the
 * first tile of a row for that row.
 */
#include "Classes/view/ScrollImage2D.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

ScrollImage2D* ScrollImage2D::create(const Rows& rows) {
    auto* plane = new ScrollImage2D();
    plane->autorelease();
    plane->init(rows);
    return plane;
}

bool ScrollImage2D::init(const Rows& rows) {
    rowCount_ = int(rows.size());
    columnCount_ = rows.empty() ? 0 : int(rows[0].size());
    tiles_ = rows;
    engine::Size window = engine::director().visibleSize();
    for (int row = 0; row < rowCount_; ++row) {
        engine::check(int(rows[size_t(row)].size()) == columnCount_, "every row as long as the first");
        for (size_t column = 0; column < rows[size_t(row)].size(); ++column) {
            engine::Node* tile = rows[size_t(row)][column];
            // In a window of 1080 by 1920 the tile in row 1, column 2 goes to (2160, 1920).
            tile->setPosition(float(column) * window.width, float(row) * window.height);
            addChild(tile);
        }
    }
    start();
    return true;
}

void ScrollImage2D::start() {
    // Taking the present position anew keeps movement made while stopped from counting in the
    // first update.
    lastWorld_ = getWorldPosition();
    scheduleUpdate();
}

void ScrollImage2D::stop() {
    unscheduleUpdate();
}

void ScrollImage2D::moveColumn(int column, float dx) {
    for (auto& row : tiles_) {
        if (column < int(row.size())) {
            row[size_t(column)]->setPositionX(row[size_t(column)]->positionX() + dx);
        }
    }
}

void ScrollImage2D::moveRow(int row, float dy) {
    // The row is not checked here: it must lie from 0 to rowCount_ - 1.
    for (engine::Node* tile : tiles_[size_t(row)]) {
        tile->setPositionY(tile->positionY() + dy);
    }
}

void ScrollImage2D::update(float /*dt*/) {
    engine::Vec2 world = getWorldPosition();
    checkHorizontal(world);
    checkVertical(world);
    lastWorld_ = world;
}

void ScrollImage2D::checkHorizontal(engine::Vec2 world) {
    // Without movement along x there is no direction to wrap in; the second test protects
    // tiles_[0] below.
    if (world.x == lastWorld_.x || tiles_.empty()) {
        return;
    }
    float width = engine::director().visibleSize().width;
    bool right = world.x > lastWorld_.x;
    for (int column = 0; column < int(tiles_[0].size()); ++column) {
        float x = convertToWorld(tiles_[0][size_t(column)]->position()).x;
        if (right && x >= width) {
            // With two columns 1080 wide, one that reaches 1080 goes to 1080 - 2160 = -1080, just
            // left of the one at 0.
            moveColumn(column, -float(columnCount_) * width);
        } else if (!right && x + width <= 0) {
            moveColumn(column, float(columnCount_) * width);
        }
    }
}

void ScrollImage2D::checkVertical(engine::Vec2 world) {
    // No test for an empty plane is needed, as rowCount_ is then 0 and the loop does not run.
    if (world.y == lastWorld_.y) {
        return;
    }
    float height = engine::director().visibleSize().height;
    bool up = world.y > lastWorld_.y;
    for (int row = 0; row < rowCount_; ++row) {
        if (tiles_[size_t(row)].empty()) {
            continue;
        }
        float y = convertToWorld(tiles_[size_t(row)][0]->position()).y;
        if (up && y >= height) {
            moveRow(row, -float(rowCount_) * height);
        } else if (!up && y + height <= 0) {
            moveRow(row, float(rowCount_) * height);
        }
    }
}
