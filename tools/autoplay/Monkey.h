// A script of random input for drive: up to three fingers, back keys, pauses, trips to the
// background and changes of game.
#pragma once

#include <string>

namespace autoplay {

std::string monkeyScript(int frames, long seed, float width, float height);

}  // namespace autoplay
