// One figure of the GreedySnake queue. The path that the head has walked is shared by all
// figures: each stands on the step of its own index and, at every move, walks one cell on
// in that step's direction. The head's arrival drives the whole queue.
#pragma once

#include <map>
#include <vector>

#include "Classes/scene/GreedySnake/GSMapUtil.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"

class GSSnake : public GLRoleSprite {
public:
    /// The heights at a width of 1080.
    static constexpr float kHeadHeight = 85;
    static constexpr float kBodyHeight = 60;

    /// The path, oldest step first.
    static std::vector<GSStep> s_vSteps;
    /// The direction the player last chose.
    static Direction s_currentDirection;
    /// The frame and the move of each direction, made by the first figure for the canvas.
    static std::map<Direction, AnimType> s_mAnimTypes;
    static std::map<Direction, engine::Vec2> s_mVectors;

    /// Forgets the frames and moves, so that the next figure measures them anew.
    static void resetStatics();

    static GSSnake* create(Direction direction, int stepIndex, bool isHead) {
        return engine::create<GSSnake>(direction, stepIndex, isHead);
    }
    bool init(Direction direction, int stepIndex, bool isHead) {
        return initWithDirection(direction, stepIndex, isHead);
    }

    virtual bool initWithDirection(Direction direction, int stepIndex, bool isHead);
    virtual int getStepIndex() const { return stepIndex_; }
    virtual void setStepIndex(int index) { stepIndex_ = index; }
    bool getIsHead() const { return isHead_; }

    /// The cell this figure reaches at the end of its move.
    GSPos getReachedPos() const;
    /// Takes a new step at the front of the path if needed, goes to its step's cell and walks.
    void getDirectionAndRun();
    /// Stands on its step's cell, showing that step's direction.
    void updateStatus();
    /// Walks one cell that way in 1.6 / rows seconds under the move tag, then moveEnd.
    void runWithDirection(Direction direction);
    /// Shows the frame of a direction, mirrored for left.
    void showDirection(Direction direction);

private:
    static void buildMaps();
    void moveEnd();

    int stepIndex_ = 0;
    bool isHead_ = false;
};
