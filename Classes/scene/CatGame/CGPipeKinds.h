// The tube kinds of the CatGame game. A kind differs only in the motion it starts when it is
// made, what it does when it becomes the target of the next shot, and its pass tolerance. The
// "B" kinds set the hero's own tube moving while they wait to be hit.
#pragma once

#include "Classes/scene/CatGame/CGPipeSprite.h"

namespace engine {
class Speed;
}

class CGPipeSpriteA : public CGPipeSprite {
public:
    static CGPipeSpriteA* create() { return engine::create<CGPipeSpriteA>(); }
};

class CGPipeSpriteB : public CGPipeSprite {
public:
    static CGPipeSpriteB* create() { return engine::create<CGPipeSpriteB>(); }
    void showAction() override;
};

class CGPipeSpriteC : public CGPipeSprite {
public:
    static CGPipeSpriteC* create() { return engine::create<CGPipeSpriteC>(); }
    void showAction() override;
};

class CGPipeSpriteD : public CGPipeSprite {
public:
    static CGPipeSpriteD* create() { return engine::create<CGPipeSpriteD>(); }
    void showAction() override;
};

class CGPipeSpriteE : public CGPipeSprite {
public:
    static CGPipeSpriteE* create() { return engine::create<CGPipeSpriteE>(); }
    void showAction() override;
};

class CGPipeSpriteF : public CGPipeSprite {
public:
    static CGPipeSpriteF* create() { return engine::create<CGPipeSpriteF>(); }
    ~CGPipeSpriteF() override;
    void showAction() override;
    void activeAsTarget() override;

private:
    engine::Speed* motion_ = nullptr;  // retained; runs on the tube, held at speed 0 until it is the target
};

class CGPipeSpriteG : public CGPipeSprite {
public:
    static CGPipeSpriteG* create() { return engine::create<CGPipeSpriteG>(); }
    void showAction() override;
    void activeAsTarget() override;
};

class CGPipeSpriteH : public CGPipeSprite {
public:
    static CGPipeSpriteH* create() { return engine::create<CGPipeSpriteH>(); }
    void activeAsTarget() override;
};

class CGPipeSpriteI : public CGPipeSprite {
public:
    static CGPipeSpriteI* create() { return engine::create<CGPipeSpriteI>(); }
    void showAction() override;
};

class CGPipeSpriteJ : public CGPipeSprite {
public:
    static CGPipeSpriteJ* create() { return engine::create<CGPipeSpriteJ>(); }
    void showAction() override;
};

class CGPipeSpriteK : public CGPipeSprite {
public:
    static CGPipeSpriteK* create() { return engine::create<CGPipeSpriteK>(); }
    void showAction() override;
};

class CGPipeSpriteL : public CGPipeSprite {
public:
    static CGPipeSpriteL* create() { return engine::create<CGPipeSpriteL>(); }
    ~CGPipeSpriteL() override;
    void showAction() override;
    void activeAsTarget() override;

private:
    engine::Speed* motion_ = nullptr;  // retained; runs on the tube, held at speed 0 until it is the target
};

class CGPipeSpriteM : public CGPipeSprite {
public:
    static CGPipeSpriteM* create() { return engine::create<CGPipeSpriteM>(); }
    void showAction() override;
};

class CGPipeSpriteN : public CGPipeSprite {
public:
    static CGPipeSpriteN* create() { return engine::create<CGPipeSpriteN>(); }
    void showAction() override;
};

class CGPipeSprite15 : public CGPipeSprite {
public:
    static CGPipeSprite15* create() { return engine::create<CGPipeSprite15>(); }
    void showAction() override;
};

class CGPipeSprite16 : public CGPipeSprite {
public:
    static CGPipeSprite16* create() { return engine::create<CGPipeSprite16>(); }
    void showAction() override;
};

class CGPipeSprite17 : public CGPipeSprite {
public:
    static CGPipeSprite17* create() { return engine::create<CGPipeSprite17>(); }
};

class CGPipeSprite18 : public CGPipeSprite {
public:
    static CGPipeSprite18* create() { return engine::create<CGPipeSprite18>(); }
};

class CGPipeSprite19 : public CGPipeSprite {
public:
    static CGPipeSprite19* create() { return engine::create<CGPipeSprite19>(); }
};

class CGPipeSprite20 : public CGPipeSprite {
public:
    static CGPipeSprite20* create() { return engine::create<CGPipeSprite20>(); }
};

class CGPipeSpriteB01 : public CGPipeSprite {
public:
    static CGPipeSpriteB01* create() { return engine::create<CGPipeSpriteB01>(); }
    void showAction() override;
    void activeAsTarget() override;
};

class CGPipeSpriteB02 : public CGPipeSprite {
public:
    static CGPipeSpriteB02* create() { return engine::create<CGPipeSpriteB02>(); }
    using CGPipeSprite::init;
    bool init();
    void activeAsTarget() override;
};

class CGPipeSpriteB03 : public CGPipeSprite {
public:
    static CGPipeSpriteB03* create() { return engine::create<CGPipeSpriteB03>(); }
    void showAction() override;
    void activeAsTarget() override;
};

class CGPipeSpriteB04 : public CGPipeSprite {
public:
    static CGPipeSpriteB04* create() { return engine::create<CGPipeSpriteB04>(); }
    using CGPipeSprite::init;
    bool init();
    void showAction() override;
    void activeAsTarget() override;
};

class CGPipeSpriteB05 : public CGPipeSprite {
public:
    static CGPipeSpriteB05* create() { return engine::create<CGPipeSpriteB05>(); }
    void showAction() override;
    void activeAsTarget() override;
};

/// Never made: four balls circling the tube on a turning holder.
class CGPipeSpriteA01 : public CGPipeSprite {
public:
    static CGPipeSpriteA01* create() { return engine::create<CGPipeSpriteA01>(); }
    void showAction() override;
    void resetStatusWhenTied() override;

private:
    engine::Node* holder_ = nullptr;  // a child of the tube while it shows
};

/// Never made: two balls crossing the window below the tube.
class CGPipeSpriteA02 : public CGPipeSprite {
public:
    static CGPipeSpriteA02* create() { return engine::create<CGPipeSpriteA02>(); }
    void showAction() override;
    void resetStatusWhenTied() override;

private:
    engine::Node* holder_ = nullptr;  // a child of the tube while it shows
};
