// The DodgeBall wall: a marker at the centre of the screen with an open flag. It has no
// picture or body, and nothing opens it in play.
#pragma once

#include "engine/scene/Node.h"

class DBWall : public engine::Node {
public:
    static DBWall* create() { return engine::create<DBWall>(); }
    bool init();

    bool getOpen() const { return open_; }
    void openWall() { open_ = true; }
    void closeWall() { open_ = false; }

private:
    bool open_ = false;
};
