// What a frame shows, for tests and drive's `tree`: every sprite and label that draws.
#pragma once

#include <string>
#include <vector>

#include "tests/support/Harness.h"

namespace engine {
class Sprite;
}

namespace harness {

std::vector<Shown> listShown();
/// The name of a sprite's frame; "" when it has none, so that a test fails where it compares
/// the name instead of crashing.
std::string frameName(const engine::Sprite* sprite);

}  // namespace harness
