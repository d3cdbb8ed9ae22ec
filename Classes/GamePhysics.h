// Which physics world a mini-game's scene gets. The scene manager builds the world and the
// game layer base listens to it; both ask here, so they never disagree.
#pragma once

#include "Classes/GameInfo.h"
#include "Classes/GameType.h"

/// The registry row's physics type; the two unlisted games that collide but have no row
/// (Battle and BallDash) get an engine-stepped world.
PhysicsType gamePhysicsType(GameType type);
