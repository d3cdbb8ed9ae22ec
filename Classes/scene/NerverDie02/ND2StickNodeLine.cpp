/*
 * Sets up the box row with its own speed, box type and spacing.
 */
#include "Classes/scene/NerverDie02/ND2StickNodeLine.h"

#include <cmath>

#include "Classes/scene/NerverDie02/ND2StickNode.h"

bool ND2StickNodeLine::init(bool rightToLeft) {
    if (!OJStickNodeLine::init(rightToLeft)) {
        return false;
    }
    speed_ = kSpeed;
    return true;
}

OJStickNode* ND2StickNodeLine::createStick(bool firstLane) {
    return ND2StickNode::create(firstLane);
}

float ND2StickNodeLine::gapFor(long draw, float width) {
    float least = 2 * width / 3;
    long range = long(std::trunc(least));
    // For a width of 900 and a draw of 750: 600 + 750 % 600 = 750. Widths under 1.5 give range 0,
    // which must not reach the modulo.
    return least + float(range > 0 ? draw % range : 0);
}
