// The MrJump obstacle kinds and their deadly pieces: thorn rows, hoops on poles and flying
// darts, and the stage, power-up and cloud kinds that are never dealt out.
#pragma once

#include <string>
#include <vector>

#include "Classes/scene/MrJump/MJObstableNode.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

/// The node tags of the contact rules.
enum MJTag : int { kMJDeadly = 3, kMJFloor = 4, kMJExtreme = 5, kMJCloud = 6 };

/// A deadly thorn: a triangle through its picture's bottom corners and top centre.
class MJThornSprite : public GLSPrite {
public:
    static MJThornSprite* create() { return engine::create<MJThornSprite>(); }
    bool init();
};

/// An unseen deadly dot inside the top or the bottom of a hoop.
class MJInvisibleDot : public GLSPrite {
public:
    static MJInvisibleDot* create() { return engine::create<MJInvisibleDot>(); }
    bool init();
};

/// A ring of two halves the runner passes between, on a deadly pole down to the ground.
class MJHoopNode : public engine::Node {
public:
    static MJHoopNode* create(float size, float height) { return engine::create<MJHoopNode>(size, height); }
    bool init(float size, float height);
    GLSPrite* getPole() const { return pole_; }

private:
    GLSPrite* pole_ = nullptr;
};

class MJThornObstableNode : public MJObstableNode {
public:
    static const std::vector<std::string>& patterns();
    void generateObstalces(int index) override;
    const std::string& getPattern() const { return pattern_; }

private:
    std::string pattern_;
};

class MJHoopObstacleNode : public MJObstableNode {
public:
    void generateObstalces(int index) override;
    MJHoopNode* getHoop() const { return hoop_; }

private:
    MJHoopNode* hoop_ = nullptr;
};

class MJDartsObstacleNode : public MJObstableNode {
public:
    static const std::vector<std::string>& patterns();
    bool init();
    void generateObstalces(int index) override;
    void recoverForContinue() override;
    void update(float dt) override;
    engine::Node* getHolder() const { return holder_; }
    const std::string& getPattern() const { return pattern_; }

private:
    engine::Node* holder_ = nullptr;
    std::vector<std::pair<GLSPrite*, int>> darts_;  // with their places in the pattern
    std::string pattern_;
};

/// Floors and ceilings to run through; never dealt out.
class MJThiefObstacleNode : public MJObstableNode {
public:
    void generateObstalces(int index) override;
};

/// A winged power-up that allows any number of jumps for a while; never dealt out.
class MJExtremeSprite : public GLSPrite {
public:
    static MJExtremeSprite* create() { return engine::create<MJExtremeSprite>(); }
    bool init();
    float getActiveLength() const { return activeLength_; }
    void setActiveLength(float length) { activeLength_ = length; }

private:
    float activeLength_ = 0;
};

/// Two bars with a gap of 400 between them.
class MJStickNode : public engine::Node {
public:
    static MJStickNode* create() { return engine::create<MJStickNode>(); }
    bool init();
};

class MJExtremeObstacleNode : public MJObstableNode {
public:
    void generateObstalces(int index) override;
    void recoverForContinue() override;
    void initSticks(bool moving);

private:
    MJExtremeSprite* extreme_ = nullptr;
    int index_ = 0;
};

/// Clouds to bounce on over a carpet of thorns; never dealt out.
class MJCloudObstacleNode : public MJObstableNode {
public:
    void generateObstalces(int index) override;
    void recoverForContinue() override;

private:
    std::vector<GLSPrite*> clouds_;
};
