// A number drawn from one of the two digit atlases, scaled to a given height.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// Which digits a VKLabel draws: 0 and 1 black, 2 and above white.
enum class VKLabelType : int { Score = 0, Black = 1, White = 2 };

class VKLabel : public engine::Node {
public:
    static VKLabel* create(VKLabelType type, float height) { return engine::create<VKLabel>(type, height); }
    bool init(VKLabelType type, float height);

    /// Shows `number` in decimal; the atlases have no minus sign, so a negative one shows its digits.
    void setNumber(int number);
    /// Any text; characters the atlas lacks draw nothing.
    void setString(const std::string& text);
    const std::string& getString() const;
    /// The digits take this label's opacity and colour, so that fades, blinks and tints show.
    void setOpacity(uint8_t opacity) override;
    void setColor(engine::Color3B colour) override;
    /// The width on screen in the parent's units.
    float getLength() const { return contentSize().width * scaleX(); }

    virtual float getOriginScale() const { return originScale; }
    virtual int getCurNumber() const { return curNumber; }

private:
    engine::Label* digits_ = nullptr;
    float originScale = 1;
    int curNumber = 0;
};
