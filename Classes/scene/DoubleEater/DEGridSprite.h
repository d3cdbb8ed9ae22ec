// A cell of a DoubleEater track: empty, or holding a chicken to eat or a bone that kills.
// It acts on the hero of its own track when that hero lands on it.
#pragma once

#include <string>

#include "Classes/scene/SceneBase/GLGridSprite.h"
#include "Classes/scene/SceneBase/GLPos.h"

/// What a cell holds.
enum class DEGridType : int {
    Normal = 0,
    Chicken = 1,
    Bone = 2,
};

/// The picture lying on a cell; it remembers the file that it shows.
class DEPropSprite : public engine::Sprite {
public:
    static DEPropSprite* create(const std::string& file) { return engine::create<DEPropSprite>(file); }
    bool init(const std::string& file);
    const std::string& getFilename() const { return filename_; }

private:
    std::string filename_;
};

class DEGridGroup;

class DEGridSprite : public GLGridSprite {
public:
    static constexpr float kWidth = 150;  // on a 1080 window
    static constexpr int kPropZ = 1;

    static DEGridSprite* create(DEGridType type) { return engine::create<DEGridSprite>(type); }
    using GLGridSprite::init;
    bool init(DEGridType type);

    virtual GLPos getPos() const { return pos_; }
    virtual void setPos(GLPos pos) { pos_ = pos; }
    virtual DEGridType getGridType() const { return type_; }
    virtual DEPropSprite* getPropSprite() const { return prop_; }

    void changeGridTypeToNormal();
    /// The other cell of the same row, null once the row is recycled.
    DEGridSprite* getBrotherGridSprite() const;
    /// Cells look alike whichever column the hero heads for.
    void showRoadStatus(bool) {}
    /// Judges the landing of this track's hero: a point, a death or nothing.
    void playerJumpToMe();

private:
    DEGridGroup* group() const;
    void removeProp();

    GLPos pos_;
    DEGridType type_ = DEGridType::Normal;
    DEPropSprite* prop_ = nullptr;  // a child
};
