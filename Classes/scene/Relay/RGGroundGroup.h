// The Relay ground: a row of earth tiles on a batch, one more added at the end each time the
// watched tile has gone a window's width off the left edge. Old tiles stay where they are.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLNode.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

class RGGroundSprite : public GLSPrite {
public:
    static RGGroundSprite* create() { return engine::create<RGGroundSprite>(); }
    bool init();
    /// Back in its place in the row, still.
    void refresh();
    virtual int getGroundIndex() const { return index_; }
    virtual void setGroundIndex(int index) { index_ = index; }

private:
    int index_ = 0;
};

class RGGroundGroup : public GLNode {
public:
    static constexpr int kFirstTiles = 100;

    static RGGroundGroup* create() { return engine::create<RGGroundGroup>(); }
    bool init();
    void addNewGroundSprite();
    void update(float dt) override;
    RGGroundSprite* getGroundSprite(int index) const;
    int getCount() const { return count_; }
    int getWatchIndex() const { return watch_; }

private:
    engine::Node* batch_ = nullptr;  // a child
    std::vector<engine::Ref<RGGroundSprite>> tiles_;
    int count_ = 0;
    int watch_ = 0;
};
