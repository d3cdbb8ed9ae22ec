// The scene table: the layer that each screen is built from.
#pragma once

#include "Classes/SceneManager.h"

/// A new autoreleased layer for the scene type, or null when its init fails or the type
/// has no layer.
engine::Layer* createSceneLayer(SceneType type);
