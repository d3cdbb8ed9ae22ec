// The three live tubes of the CatGame game in order: the hero's, the target, the next. Each
// new tube goes one spacing above the last.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLNode.h"

class CGPipeSprite;

class CGPipeGroup : public GLNode {
public:
    static CGPipeGroup* create() { return engine::create<CGPipeGroup>(); }
    using GLNode::init;
    bool init();
    ~CGPipeGroup() override;

    /// The vertical distance between two tubes.
    static float spacing();

    void addNewPipeSprite();
    void start();
    void showTargetPipeAction();
    /// Drops the lowest tube, adds one on top and readies the new target.
    void readyForNextPipe();
    void showStatusBeforeRoleRelive();
    CGPipeSprite* getFirstPipe() const;
    CGPipeSprite* getSecondPipe() const;
    const std::vector<CGPipeSprite*>& getPipes() const { return pipes_; }
    int getPipeCount() const { return counter_; }

private:
    std::vector<CGPipeSprite*> pipes_;  // retained
    int counter_ = 0;
};
