#pragma once

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Content {

struct QuarterStage;

namespace Birds {

/// A pair of gulls that circle over the quarter's park, or over its middle when it has none.
void AddTo(Engine::SceneObject& root, const QuarterStage& stage);

} // namespace Birds
} // namespace Zavrinto::Content
