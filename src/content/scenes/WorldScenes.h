#pragma once

#include "engine/math/Geometry.h"

namespace Zavrinto::Content {

/// Up to this screen shape a quarter keeps its height on the screen, and so fits between the bars.
inline constexpr Engine::Vector2 WidestFramedAspectRatio{3, 4};

/// Registers the city scene and the quarter scene.
void RegisterWorldScenes();

} // namespace Zavrinto::Content
