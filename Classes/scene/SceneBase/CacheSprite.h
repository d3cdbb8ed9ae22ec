// A sprite that the pool hands out and takes back: dead means free for reuse (the state it is
// built in), live means in use by a game.
#pragma once

#include <string>

#include "Classes/scene/SceneBase/GLSPrite.h"

class CacheSprite : public GLSPrite {
public:
    enum Status : int { Live = 0, Dead = 1 };

    static CacheSprite* create(const std::string& file) { return engine::create<CacheSprite>(file); }

    virtual void setLive() { status_ = Live; }
    virtual void setDead() { status_ = Dead; }
    virtual int getStatus() const { return status_; }

private:
    int status_ = Dead;
};
