// One cube of the TwoThree staircase, a pooled sprite scaled to 170 units wide and anchored
// at its bottom centre: its index, type, visited flag, a picture for each status and an
// optional number label. The subclasses, one per type, say what a landing does.
#pragma once

#include <array>
#include <string>

#include "Classes/scene/SceneBase/CacheSprite.h"
#include "Classes/scene/TwoThree/TTCubeTypeGenerator.h"

namespace engine {
class Label;
}

class TTCubeSprite : public CacheSprite {
public:
    enum Status : int { Plain = 0, Marked = 1, Landed = 2 };

    static constexpr float kWidth = 170;
    static constexpr int kPoolKind = 1;

    /// One picture for each status.
    bool init(const std::array<std::string, 3>& pictures);

    /// Makes a fresh or reused cube look new: label refreshed, unvisited, visible, plain.
    virtual void refershInfo();
    /// The landing: landed look, visited, then the cube's own action.
    virtual void activate();
    virtual void activateAction();
    /// Called once the cube has its place and index.
    virtual void appear(bool bigTwice);
    virtual int getGroupIndex() const { return groupIndex_; }
    virtual void setGroupIndex(int index) { groupIndex_ = index; }
    virtual TTCubeType getCubeType() const { return cubeType_; }
    virtual void setCubeType(TTCubeType type) { cubeType_ = type; }
    virtual bool getVisited() const { return visited_; }

    void showStatus(int status);
    /// The middle of the cube's picture, in its parent's space.
    engine::Vec2 getCenterPosition() const;
    /// A picture on the cube's middle, turned to lie along the staircase.
    void addImage(const std::string& picture);
    /// The broken thorn left where this cube stood.
    void showZhazha(float scale);

protected:
    void addNumberText(const std::string& text);
    void refreshTextInfo();
    void textDisappear();
    engine::Label* getLabel() const { return label_; }

private:
    std::array<std::string, 3> pictures_;
    int groupIndex_ = 0;
    TTCubeType cubeType_ = TTCubeType::Normal;
    bool visited_ = false;
    engine::Label* label_ = nullptr;  // a child of the cube
};

/// Makes cubes, through the sprite pool.
class TTCubeSpriteFactory {
public:
    static TTCubeSpriteFactory* getInstance();

    /// A new cube of the type's class, or null for a type outside 1 to 7.
    TTCubeSprite* createCubeSprite(TTCubeType type);
    /// A free cube of the type from the pool, or a new one, refreshed.
    TTCubeSprite* createCubeSpriteFromCache(TTCubeType type);

private:
    TTCubeSpriteFactory();
};
