// A sector of the ring as the angles, in radians, at which it starts and ends.
#pragma once

struct ColorAngles {
    float start = 0;
    float end = 0;
};
