#pragma once

#include "engine/scene/Template.h"

namespace Engine {
class Camera;
class Scene;
} // namespace Engine

namespace Zavrinto::Content {

/// Registers the catalogues of quality levels and of materials.
void RegisterGraphicSettings();

/// The main scene's render manager, which takes the pictures that stand in for buildings on the city map.
void AddBillboardStage(Engine::Scene& scene);

/// The main scene's camera for still pictures of buildings and structures.
Engine::Camera& AddPreviewCamera(Engine::Scene& scene);

/// A stage for a quarter's live preview.
Engine::Template QuarterPreviewStage();

} // namespace Zavrinto::Content
