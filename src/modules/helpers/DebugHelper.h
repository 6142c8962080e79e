#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Zavrinto::Modules {

/// Figures of debug lines. A duration of 0 shows them for one frame.
namespace DebugHelper {

void DrawGizmoArrow(Engine::Vector3 from, Engine::Vector3 to, float headSize);
void DrawArrow(Engine::Vector3 from, Engine::Vector3 to, float headSize, Engine::Color color, float duration);
void DrawXZCircle(Engine::Vector3 center, float radius, int segments, Engine::Color color = Engine::Colors::White,
                  float duration = 0);

} // namespace DebugHelper

/// A marker for developer tools, without behaviour of its own.
class ShowGizmoOnChildren final : public Engine::Component {};

} // namespace Zavrinto::Modules
