// How game tests start the whole application in the headless harness and enter a game the
// way the home grid does.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/GameType.h"
#include "Classes/SceneManager.h"
#include "tests/support/Harness.h"

namespace harness {

/// A window `width` pixels wide and `height` high, so the canvas is `width` units wide
/// when the height is 1920.
Options gameOptions(int width, long seed, int height = 1920);
/// Launches the application and runs frames until the loading screen has passed.
void launchPastLoading(Harness& game, GameApplication& application, long seed);
/// Asks for a scene and runs frames until it runs (ten at most).
void switchTo(Harness& game, SceneType type);
/// From the home grid into the game, as a tap on its tile does.
void enterFromHome(Harness& game, GameType type);
bool sceneIs(SceneType type);

}  // namespace harness
