/*
 * Accepts a ray cast and ignores both arguments, leaving the node unchanged.
 */
#include "Classes/scene/SpiderMan/DV5PhysicsChecker.h"

void DV5PhysicsChecker::rayCast(engine::Vec2, float) {}
