#pragma once

#include "game/design/DesignFwd.h"

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Content {

struct QuarterStage;

namespace Vegetation {

/// Grass and flowers over the lawns of a quarter's town, grown around the buildings' plots, paths and houses.
void AddTo(Engine::SceneObject& root, const QuarterStage& stage, QuarterCategoryEnumDTO category);

} // namespace Vegetation
} // namespace Zavrinto::Content
