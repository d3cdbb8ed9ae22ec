// The hoops of the flying game: flat rings seen edge-on that the hero must fly through
// vertically. Each closes a thorn pair further on into a door, which opens when the hoop is
// passed; only the two tips of a hoop are deadly.
#pragma once

#include "Classes/scene/SceneBase/CacheSprite.h"
#include "Classes/scene/SceneBase/GLPhysics.h"
#include "Classes/scene/SceneBase/GLThornGroup.h"

class GLCoinSprite;

class FLHoopSprite : public CacheSprite, public GLPhysics {
public:
    /// The base init, with no door, no coin and not passed.
    virtual bool initWithFile(const std::string& file);

    /// The hoop's check of a frame; a hoop without bodies has none.
    virtual void check(float dt) { (void)dt; }
    /// Takes the length and forgets the past round of the hoop.
    virtual void refresh(float length);
    virtual float getPreWorldPositionX() const { return preWorldX_; }
    virtual void setPreWorldPositionX(float x) { preWorldX_ = x; }
    virtual bool getVisited() const { return visited_; }
    virtual float getLength() const { return length_; }
    virtual bool getRolePassed() const { return passed_; }

    /// Closes the next pair at least 350 beyond x into this hoop's door.
    void findLinkedThornGroup(float x);
    GLThornGroup* getLinkedThornGroup() const { return door_; }
    /// Lets go of the door: the pool may keep the hoop long after the door's layer is gone.
    void dropLinkedThornGroup() { door_.reset(); }
    /// A dead hoop waits in the pool without a door; it is linked again when reused.
    void setDead() override {
        dropLinkedThornGroup();
        CacheSprite::setDead();
    }
    /// A coin in the world at the hoop's x and a random height.
    void addCoinSprite();

protected:
    engine::Ref<GLThornGroup> door_;
    GLCoinSprite* coin_ = nullptr;  // a child of the scroll parent
    float preWorldX_ = 0;
    bool visited_ = false;
    bool spareA_ = false, spareB_ = false;
    float length_ = 0;
    bool passed_ = false;
};

class FLHorHoopSprite : public FLHoopSprite {
public:
    static FLHorHoopSprite* create() { return engine::create<FLHorHoopSprite>(); }
    bool init();

    void setOpacity(uint8_t opacity) override;
    void check(float dt) override;
    void refresh(float length) override;

    void checkRoleEnter();
    void checkRoleLeave();
    void checkRolePass();

    GLSPrite* getFrontSprite() const { return front_; }
    int getSideCount() const { return side_; }

    static constexpr int kBackTag = 4;
    static constexpr int kFrontTag = 5;
    static constexpr float kBackGlobalZ = 0;
    static constexpr float kFrontGlobalZ = 2;

private:
    void setBodiesEnabled(bool enabled);
    void onPassed();
    /// Down by one when the hero is below the hoop's line, else up by one.
    void countSide();

    GLSPrite* front_ = nullptr;  // a child
    int side_ = 0;
};
