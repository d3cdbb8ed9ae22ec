// Scattered decorations: a few sprites of numbered pictures placed in shuffled cells of an
// area, each nudged at random within its cell; laid out anew each time it is recycled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/scene/SceneBase/ScrollPieceNode.h"
#include "engine/scene/Sprite.h"

// The grid is settled by init and the sprites are reused, so a new layout makes and frees no
// sprites.
class GLGlobalView : public ScrollPieceNode {
public:
    using SpriteFunc = std::function<void(engine::Sprite*)>;

    /// A count of -1 fills every cell.
    static GLGlobalView* create(engine::Vec2 origin, engine::Size area, engine::Size cell,
                                const std::string& prefix, int kinds, int count, float minScale,
                                float maxScale, SpriteFunc callback = {}) {
        return engine::create<GLGlobalView>(origin, area, cell, prefix, kinds, count, minScale, maxScale,
                                            std::move(callback));
    }
    // Changes what is inside the piece and leaves the node's own position alone.
    void resetStatus() override;
    // `kinds` counts pictures numbered from 1: prefix "gl_cloud_" with 2 kinds uses
    // "gl_cloud_1.png" and "gl_cloud_2.png". `cell` is the size wished for, which is stretched to
    // fill the area evenly.
    virtual bool init(engine::Vec2 origin, engine::Size area, engine::Size cell, const std::string& prefix,
                      int kinds, int count, float minScale, float maxScale, SpriteFunc callback);

    float getMinScale() const { return minScale_; }
    // Sprites already placed keep their scale until the next resetStatus; the same goes for the
    // upper limit.
    void setMinScale(float scale) { minScale_ = scale; }
    float getMaxScale() const { return maxScale_; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    const SpriteFunc& getSpriteFunc() const { return spriteFunc_; }
    // Called for a sprite at the end of each placing, so it must cope with seeing the same sprite
    // again.
    void setSpriteFunc(SpriteFunc callback) { spriteFunc_ = std::move(callback); }

    // The stretched size, not the one passed to init.
    engine::Size getCellSize() const { return cell_; }
    // In the order of the last shuffle: sprite i stands near centre i, wrapping round when there
    // are more sprites than cells.
    const std::vector<engine::Vec2>& getCellCentres() const { return centres_; }
    const std::vector<engine::Ref<engine::Sprite>>& getSprites() const { return sprites_; }

private:
    void place(engine::Sprite* sprite, engine::Vec2 centre);

    engine::Size area_, cell_;
    std::string prefix_;
    int kinds_ = 1;
    // A count of -1 has been replaced by the number of cells here.
    int count_ = 0;
    float minScale_ = 1, maxScale_ = 1;
    SpriteFunc spriteFunc_;
    std::vector<engine::Vec2> centres_;
    std::vector<engine::Ref<engine::Sprite>> sprites_;
};
