/*
 * Places preview stages on a grid away from the world, puts an object on a stage and aims the
 * stage's camera at it. SetupObjectPreview parents the object, prepares the target and then calls
 * SetupView, which applies the object's own camera settings and passes its merged bounds to a
 * hook. The quarter stage uses that hook to size its ground. Enabling a stage that already holds
 * an object runs the view setup again.
 */
#include "game/world/previews/ObjectPreviewRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Runtime.h"
#include "modules/helpers/CameraHelper.h"
#include "modules/helpers/GeneratedAssetsHelper.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace Modules;

namespace {

const Vector3 ObjectPreviewAreaOffset{4000, 0, -4000};
constexpr float ObjectPreviewAreaWidth = 12000;
constexpr float ObjectPreviewOffsetPerRenderer = 100;
constexpr int DepthBits = 16;

struct PreviewArea {
    Vector3 NextPlace = ObjectPreviewAreaOffset;
};

} // namespace

void ObjectPreviewCameraSettings::Apply(Camera& camera) const
{
    camera.fieldOfView = fov;
    camera.Object().SetLocalPosition(GetCameraPosition());
    camera.Object().SetLocalRotation(Euler(euler));
}

// The next free place is global state shared by all stages, and places are never handed back. The
// first stage gets x 4000 and z -4000, the second x 4100 in the same row.
Vector3 ObjectPreviewRenderer::AcquireObjectPreviewPosition()
{
    Vector3& next = Global<PreviewArea>().NextPlace;
    const Vector3 place = next;
    next.x += ObjectPreviewOffsetPerRenderer;
    // The width is compared with x itself, so a row runs from 4000 up to and including 12000,
    // which is 81 places. The next stage starts again at x 4000 with z at -3900.
    if (next.x > ObjectPreviewAreaWidth)
        next = {ObjectPreviewAreaOffset.x, next.y, next.z + ObjectPreviewOffsetPerRenderer};
    return place;
}

RenderTexturePtr ObjectPreviewRenderer::SetupObjectPreview(SceneObject* object, Vector2 size,
                                                           const Callback<>& onLoaded)
{
    if (!object)
        return nullptr;
    // Set before Resolution() is read below; an x of 0 or less falls back to the stage's own
    // resolution.
    resolutionOverride = size;
    renderObject = object;
    object->SetParent(&Object());
    object->SetLocalPosition(Vector3(0));
    object->SetLocalScale(Vector3(1));
    object->SetLocalRotation(NoRotation);

    // Sizes are rounded down but never below 2 pixels, so 100.7 by 0.5 becomes 100 by 2.
    const Vector2Int pixels(std::max(FloorToInt(Resolution().x), 2), std::max(FloorToInt(Resolution().y), 2));
    // A target of the right size is reused. Another size makes a new one, so whoever shows the
    // picture must fetch RenderTexture() again.
    if (!_renderTexture || _renderTexture->Size() != Vector2(pixels))
        _renderTexture = GeneratedAssetsHelper::CreateRenderTexture("ObjectPreviewRenderer_RT", pixels.x, pixels.y,
                                                                    DepthBits, FilterMode::Bilinear);
    _renderTexture->SetName(object->Name());
    objectPreviewCamera->targetTexture = _renderTexture;
    // Only now: a camera without a target would draw over the screen.
    objectPreviewCamera->SetEnabled(true);
    SetupView(onLoaded);
    return _renderTexture;
}

void ObjectPreviewRenderer::SetupView(const Callback<>& onLoaded)
{
    if (!Object().IsActiveInHierarchy())
        return Log::Warning("Inactive, can't setup view: " + Object().Name());
    const auto* settings = renderObject ? renderObject->GetComponentInChildren<ObjectPreviewCameraSettings>() : nullptr;
    if (!settings)
        return;
    settings->Apply(*objectPreviewCamera);
    OnMovedCameraToMatchBounds(CameraHelper::GetMergedBounds(*renderObject));
    onLoaded();
}

void ObjectPreviewRenderer::OnEnable()
{
    if (!renderObject)
        return;
    SetupView();
    if (cameraSetupIterations > 0)
        CameraHelper::MoveCameraToMatchBounds(*objectPreviewCamera, *renderObject, cameraSetupIterations);
}

void QuarterPreviewRenderer::SetQuarterGroundScale(float factor)
{
    // Without an object only the factor is stored, and the next SetupView that finds camera
    // settings applies it.
    groundObjectCameraDistanceScaleFactor = factor;
    if (renderObject)
        OnMovedCameraToMatchBounds(CameraHelper::GetMergedBounds(*renderObject));
}

void QuarterPreviewRenderer::SetQuarterGroundVisibility(bool visible)
{
    if (groundObject)
        groundObject->SetActive(visible);
}

void QuarterPreviewRenderer::ResetToDefaults()
{
    SetQuarterGroundVisibility(true);
    groundObjectCameraDistanceScaleFactor = _defaultGroundObjectCameraDistanceScaleFactor;
}

void QuarterPreviewRenderer::OnMovedCameraToMatchBounds(const Bounds& bounds)
{
    // The ground follows the diagonal of the footprint: bounds of 30 by 40 with a factor of 1.5
    // give 50 * 1.5 = 75 on each axis. A factor of 0 or less leaves the scale as it is.
    if (groundObject && groundObjectCameraDistanceScaleFactor > 0)
        groundObject->SetLocalScale(
            Vector3(std::hypot(bounds.Size.x, bounds.Size.z) * groundObjectCameraDistanceScaleFactor));
}

} // namespace Zavrinto::Game
