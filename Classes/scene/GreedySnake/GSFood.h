// The figure that waits on a random cell of the GreedySnake grid for the queue to take it
// in: the current hero seen from the front, a size that follows the rows.
#pragma once

#include "Classes/scene/GreedySnake/GSMapUtil.h"
#include "engine/scene/Sprite.h"

class GSFood : public engine::Sprite {
public:
    static GSFood* create() { return engine::create<GSFood>(); }
    bool init();

    GSPos getPos() const { return pos_; }
    /// Puts it on a cell inside the outer ring, drawn again while it is `avoid`; it may fall
    /// under the queue.
    void resetRandPos(GSPos avoid);
    /// Puts it on a given cell.
    void setPos(GSPos pos);

private:
    GSPos pos_;
};
