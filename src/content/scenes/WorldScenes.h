#pragma once

#include "engine/math/Geometry.h"

namespace Zavrinto::Content {

/// Up to this screen shape a quarter keeps its height on the screen, and so fits between the bars.
inline constexpr Engine::Vector2 WidestFramedAspectRatio{3, 4};
/// The orthographic size of the closest view of a quarter.
inline constexpr float QuarterClosestView = 42;

/// Registers the city scene and the quarter scene.
void RegisterWorldScenes();

} // namespace Zavrinto::Content
