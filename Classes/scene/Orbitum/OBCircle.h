// One drawn outline of an Orbitum ring: a white disc picture seen through an inverted
// circular stencil a little smaller than it, so that only a band 2 units wide shows at the
// disc's rim, whatever the ring's radius.
#pragma once

#include "engine/scene/ClippingNode.h"

class GLSPrite;

class OBCircle : public engine::ClippingNode {
public:
    static constexpr float kPictureRadius = 960;
    static constexpr float kStencilRadius = 958;
    static constexpr float kThickness = 2;

    static OBCircle* create() { return engine::create<OBCircle>(); }
    bool init();

    /// The outline's outer radius.
    void setRadius(float radius);
    virtual GLSPrite* getCircleSp() const { return picture_; }

    void setOpacity(uint8_t opacity) override;
    void setColor(engine::Color3B colour) override;

private:
    GLSPrite* picture_ = nullptr;  // a child
    engine::Node* stencilDisc_ = nullptr;
};
