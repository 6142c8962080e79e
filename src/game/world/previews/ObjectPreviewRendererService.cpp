/*
 * Lends stages from one pool and quarter graphics from another, building either only when no idle
 * one has the right key. A quarter stage is borrowed empty first, then given its graphic and
 * ground scale. Release undoes this in turn: it clears the caller's size, switches the stage off,
 * takes a pooled graphic off it and makes the stage idle.
 */
#include "game/world/previews/ObjectPreviewRendererService.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/design/definitions/QuarterDefinition.h"

namespace Zavrinto::Game {

using namespace Engine;

ObjectPreviewRenderer& ObjectPreviewRendererService::AcquireObjectPreviewRenderer(const Template& stage,
                                                                                  SceneObject* renderObject,
                                                                                  Vector2 resolution)
{
    SceneObject* object = _rendererPool.TryGet(stage);
    const bool isNew = !object;
    if (isNew) {
        object = &stage.Instantiate(_root.Object());
        object->SetName(object->Name() + std::to_string(_rendererCounter++));
        // Only a new stage takes a place; a reused one stays where it was first put.
        object->SetPosition(ObjectPreviewRenderer::AcquireObjectPreviewPosition());
        _rendererPool.RegisterMapping(stage, *object);
    }

    auto& renderer = Require(object->GetComponent<ObjectPreviewRenderer>(), "The stage's renderer");
    object->SetActive(true);
    // The reset comes before the object is set up, so that the ground is sized with the default
    // factor and not with the last borrower's.
    if (!isNew)
        renderer.ResetToDefaults();
    renderer.SetupObjectPreview(renderObject, resolution);
    return renderer;
}

QuarterPreviewRenderer*
ObjectPreviewRendererService::AcquireQuarterPreviewRenderer(const Template& stage, Vector2 resolution,
                                                            const QuarterDefinition& quarter, int level,
                                                            float groundScaleOverride, const Callback<>& onLoaded)
{
    // With a null object SetupObjectPreview changes nothing, so the stage stays empty until its
    // type is known.
    ObjectPreviewRenderer& acquired = AcquireObjectPreviewRenderer(stage, nullptr, resolution);
    auto* renderer = dynamic_cast<QuarterPreviewRenderer*>(&acquired);
    if (!renderer) {
        Release(acquired, true);
        return nullptr;
    }
    renderer->SetupObjectPreview(&AcquireQuarterGraphic(quarter, level), resolution);
    if (groundScaleOverride > 0)
        renderer->SetQuarterGroundScale(groundScaleOverride);
    // Called here and not handed to SetupObjectPreview, since SetupView skips its callback for a
    // graphic without camera settings.
    onLoaded();
    return renderer;
}

void ObjectPreviewRendererService::Release(ObjectPreviewRenderer& renderer, bool pool)
{
    SceneObject& stage = renderer.Object();
    if (!_rendererPool.Manages(&stage)) {
        Log::Warning("Renderer released that isn't managed by the ObjectPreviewRendererService");
        return stage.Destroy();
    }

    renderer.resolutionOverride = {0, 0};
    stage.SetActive(false);
    // The graphic leaves the stage before the stage becomes idle, and renderObject is nulled so
    // that the next borrower doesn't find it there.
    if (_quarterGraphicsPool.Manages(renderer.renderObject)) {
        SceneObject& graphic = *std::exchange(renderer.renderObject, nullptr);
        if (pool)
            ReleaseQuarterGraphic(graphic);
        else
            graphic.Destroy();
    }
    // With ten stages already idle, this one makes eleven and the longest idle is destroyed.
    _rendererPool.Add(stage);
}

SceneObject& ObjectPreviewRendererService::AcquireQuarterGraphic(const QuarterDefinition& quarter, int level)
{
    // Graphics are shared by definition and level: definition 12 at level 3 has the key 12_3 and
    // never serves level 4.
    const std::string key = Format("{0}_{1}", quarter.DefinitionId, level);
    if (SceneObject* idle = _quarterGraphicsPool.TryGet(key)) {
        idle->SetActive(true);
        return *idle;
    }
    SceneObject& cube = MeshRenderer::CreateCube(&_root.Object());
    _quarterGraphicsPool.RegisterMapping(key, cube);
    return cube;
}

void ObjectPreviewRendererService::ReleaseQuarterGraphic(SceneObject& graphic)
{
    graphic.SetActive(false);
    // Otherwise the idle graphic would still hang under a stage that the pool may destroy.
    graphic.SetParent(&_root.Object());
    _quarterGraphicsPool.Add(graphic);
}

} // namespace Zavrinto::Game
