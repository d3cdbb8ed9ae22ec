// A DoubleEater hero: it hops without pause down its track, one row every 0.4 s, into the
// column that its unit heads for when the hop starts, and judges each landing.
#pragma once

#include <string>

#include "Classes/scene/SceneBase/GLPos.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"

class DEUnitGameBase;

class DEPlayerSprite : public GLRoleSprite {
public:
    static constexpr float kHeight = 120;  // on a 1080 window
    static constexpr float kHopTime = 0.4f;
    static constexpr float kJumpHeight = 100;

    static DEPlayerSprite* create(DEUnitGameBase* unit) { return engine::create<DEPlayerSprite>(unit); }
    using GLRoleSprite::init;
    bool init(DEUnitGameBase* unit);

    /// Stands on that cell.
    void setStartPos(GLPos pos);
    void startJump() { jumpToNextGrid(); }
    /// Heads for the next row; the row and column are the target's from now on.
    void jumpToNextGrid();
    /// The eaten thing rises over the head and fades.
    void showWhatIEat(const std::string& file);
    void ohNoIDie();
    void ohIEatABone();
    void ohIMissMyFood();

    int getRow() const { return row_; }
    int getColumn() const { return column_; }

private:
    void landed();

    DEUnitGameBase* unit_ = nullptr;  // the parent
    int row_ = 0, column_ = 0;
};
