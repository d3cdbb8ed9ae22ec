#include "Classes/scene/DodgeBall/DBWall.h"

#include "engine/core/Director.h"

// Centres the node in the visible area and starts it closed.
bool DBWall::init() {
    const engine::Size canvas = engine::director().visibleSize();
    setPosition(canvas.width / 2, canvas.height / 2);
    closeWall();
    return true;
}
