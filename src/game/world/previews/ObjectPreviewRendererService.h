#pragma once

#include "game/design/DesignFwd.h"
#include "game/world/previews/IdlePool.h"
#include "game/world/previews/ObjectPreviewRenderer.h"

namespace Zavrinto::Game {

/// Lends out preview stages, which are costly to build, and keeps some idle ones.
class ObjectPreviewRendererService {
public:
    static constexpr std::size_t MaxRendererKeepCount = 10;
    static constexpr std::size_t MaxQuarterKeepCount = 100;

    explicit ObjectPreviewRendererService(ObjectPreviewRendererRoot& root) : _root(root) {}

    ObjectPreviewRenderer& AcquireObjectPreviewRenderer(const Engine::Template& stage,
                                                        Engine::SceneObject* renderObject, Engine::Vector2 resolution);
    /// Null when the template is no quarter stage. The quarter is shown as a cube.
    QuarterPreviewRenderer* AcquireQuarterPreviewRenderer(const Engine::Template& stage, Engine::Vector2 resolution,
                                                          const QuarterDefinition& quarter, int level,
                                                          float groundScaleOverride,
                                                          const Engine::Callback<>& onLoaded);
    /// `pool` keeps the stage's quarter graphic for later.
    void Release(ObjectPreviewRenderer& renderer, bool pool);

private:
    Engine::SceneObject& AcquireQuarterGraphic(const QuarterDefinition& quarter, int level);
    void ReleaseQuarterGraphic(Engine::SceneObject& graphic);

    ObjectPreviewRendererRoot& _root;
    IdlePool<Engine::Template> _rendererPool{MaxRendererKeepCount};
    IdlePool<std::string> _quarterGraphicsPool{MaxQuarterKeepCount};
    int _rendererCounter = 0;
};

} // namespace Zavrinto::Game
