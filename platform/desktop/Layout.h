// The shape of the portrait window: its first size, and the game's area inside it, with
// bars where the window is narrower than 9:20 or wider than 3:4.
#pragma once

namespace desktop {

struct Area {
    int x = 0, y = 0, width = 0, height = 0;  // pixels from the bottom left
};

/// The largest window of 9:16 whose height fits in the usable part of the display.
void fitWindow(int usableWidth, int usableHeight, int* width, int* height);
/// The shape of the game's area in a drawable of the given pixels: its own, kept within 9:20 and 3:4.
float gameAspect(int pixelWidth, int pixelHeight);
/// The largest area of that shape (width / height) centred in the drawable.
Area gameArea(int pixelWidth, int pixelHeight, float aspect);
/// The game's area in a drawable of the given pixels, in its own shape.
Area gameArea(int pixelWidth, int pixelHeight);

}  // namespace desktop
