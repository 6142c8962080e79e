#pragma once

#include "engine/math/Geometry.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Content::CityMap {

/// The land, the sea and the streets of the TownPlan, with the registry of its quarters and properties.
void Build(Engine::SceneObject& root);

/// The ground over which the camera may be centred.
Engine::Rect RoamingArea();

} // namespace Zavrinto::Content::CityMap
