// A script of random input for drive: up to three fingers, back keys, pauses, trips to the
// background and changes of game.
#pragma once

#include <string>
#include <vector>

namespace autoplay {

/// Every GameType that the monkey changes to.
std::vector<int> monkeyGames();
/// `width` x `height`: the window in pixels.
std::string monkeyScript(int frames, long seed, float width, float height);

}  // namespace autoplay
