/*
 * Opens a vignette overlay around one building and tells it where that building is on the screen.
 * ShowEffect finds the building's mesh and hands the overlay a function that projects the mesh's
 * bounds through the world camera whenever it is called. HideEffect closes the same view on the
 * same layer.
 */
#include "game/features/building/view/BuildingVignetteEffectView.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/overlays/VignetteEffectUiData.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/world/effects/KestroMaterialSetter.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr float MaskSizeMultiplier = 1.3f;
/// Added on either side, as a share of the building's width.
constexpr float EffectHorizontalMultiplier = 0.1f;

} // namespace

std::array<Vector3, 4> BuildingVignetteEffectView::GetBuildingScreenCorners(const Renderer& renderer,
                                                                            const Camera& camera)
{
    const Bounds bounds = renderer.WorldBounds();
    // Each component of the corner is -1 or 1 and picks a side of the box: {1, -1, -1} is the
    // centre plus the x extent, minus the y and z extents.
    const auto project = [&](Vector3 corner) {
        return camera.WorldToScreenPoint(bounds.Center + bounds.Extents() * corner);
    };

    // The corners that the world camera sees lowest, furthest left, highest and furthest right.
    Bounds onScreen{project({1, -1, -1}), Vector3(0)};
    onScreen.Encapsulate(project({-1, -1, -1}));
    onScreen.Encapsulate(project({-1, 1, 1}));
    onScreen.Encapsulate(project({1, -1, 1}));

    // A building 200 pixels wide gets 20 more on the left and on the right, so the frame is 240
    // wide. Its height does not change.
    const Vector3 margin(onScreen.Size.x * EffectHorizontalMultiplier, 0, 0);
    const Vector3 min = onScreen.Min() - margin;
    const Vector3 max = onScreen.Max() + margin;
    return {min, Vector3(min.x, max.y, max.z), max, Vector3(max.x, min.y, min.z)};
}

void BuildingVignetteEffectView::ShowEffect(const SceneObject& buildingRoot, Camera& camera)
{
    const auto* setter = buildingRoot.GetComponentInChildren<KestroMaterialSetter>();
    const Handle<MeshRenderer> renderer = setter ? setter->Object().GetComponent<MeshRenderer>() : nullptr;
    if (!renderer)
        return;

    auto data = std::make_shared<VignetteEffectUiData>();
    data->MaskSizeMultiplier = MaskSizeMultiplier;
    // The overlay can outlive the building or the camera, so both are held by handles. Once either
    // is gone, the function returns four zero corners.
    data->ScreenCornersSupplier = [renderer, camera = Handle(&camera)] {
        return renderer && camera ? GetBuildingScreenCorners(*renderer, *camera) : std::array<Vector3, 4>{};
    };
    _coroutineService->StartCoroutine(_uiService->OpenUiAsync(UiViews::VignetteEffect, UiLayers::Vignette, data));
}

void BuildingVignetteEffectView::HideEffect()
{
    _uiService->CloseUi(UiViews::VignetteEffect, UiLayers::Vignette);
}

} // namespace Zavrinto::Game
