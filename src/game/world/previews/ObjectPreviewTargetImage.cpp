/*
 * Borrows a stage from the service and shows its render target in an image. Enabling hides both
 * parts and puts off the borrowing to the end of the frame; after that GetRendererInstance borrows
 * on demand and refreshes the picture. The quarter version borrows only once it has a quarter,
 * shows the loading part first and swaps to the picture when the service calls back.
 */
#include "game/world/previews/ObjectPreviewTargetImage.h"

#include "engine/render/RenderTexture.h"
#include "game/world/previews/ObjectPreviewRendererService.h"

namespace Zavrinto::Game {

using namespace Engine;

ObjectPreviewRenderer* ObjectPreviewTargetImage::GetRendererInstance()
{
    // Until the end of the frame no stage is borrowed, so callers get whatever is held, which may
    // be null.
    if (_setUpPending)
        return _rendererInstance;
    if (!_rendererInstance)
        _rendererInstance = AcquireRenderer();
    if (_rendererInstance) {
        _rendererInstance->resolutionOverride = resolutionOverride;
        // Done on each call, so calling again picks up a target that was made or replaced in the
        // meantime.
        imageTarget->SetTexture(_rendererInstance->RenderTexture());
        SetupRendererInstance(*_rendererInstance);
    }
    return _rendererInstance;
}

void ObjectPreviewTargetImage::ReleaseRendererInstance(bool pool)
{
    if (_rendererInstance)
        _objectPreviewRendererService->Release(*_rendererInstance, pool);
    ResetData();
}

void ObjectPreviewTargetImage::ResetData()
{
    _rendererInstance = nullptr;
    if (imageTarget)
        imageTarget->SetTexture(nullptr);
}

ObjectPreviewRenderer* ObjectPreviewTargetImage::AcquireRenderer()
{
    // The stage comes without an object; a caller puts one on it through SetupObjectPreview.
    return &_objectPreviewRendererService->AcquireObjectPreviewRenderer(rendererTemplate, nullptr, resolutionOverride);
}

void ObjectPreviewTargetImage::ShowParts(bool loading, bool picture)
{
    loadingIndicator->Object().SetActive(loading);
    image->Object().SetActive(picture);
}

void ObjectPreviewTargetImage::OnEnable()
{
    ShowParts(false, false);
    _setUpPending = true;
    StartCoroutine(SetUpAtEndOfFrame());
}

Routine ObjectPreviewTargetImage::SetUpAtEndOfFrame()
{
    co_yield WaitForEndOfFrame{};
    // Cleared first, or GetRendererInstance would return early without borrowing.
    _setUpPending = false;
    GetRendererInstance();
}

void QuarterPreviewTargetImage::InitializeWithQuarterData(const QuarterDefinition& quarter, int level,
                                                          QuarterPreviewState state)
{
    ShowParts(true, false);
    // A held stage would be reused with the old quarter, so it goes back before the new data is
    // stored. If set-up is still pending, the data simply waits for the end of the frame.
    ReleaseRendererInstance(true);
    _quarterDefinition = &quarter;
    _quarterLevel = level;
    // Keeps the state usable as an index into the three materials and groundEnabledStates; a value
    // past Locked counts as Locked.
    _quarterPreviewState = std::clamp(state, QuarterPreviewState::Built, QuarterPreviewState::Locked);
    GetRendererInstance();
    imageTarget->SetMaterial(
        std::array{builtMaterial, unlockedMaterial, lockedMaterial}[static_cast<std::size_t>(_quarterPreviewState)]);
}

void QuarterPreviewTargetImage::SetFadeInEnabled(bool enabled)
{
    loadingIndicator->shouldFadeIn = enabled;
    image->shouldFadeIn = enabled;
}

void QuarterPreviewTargetImage::SetQuarterGroundVisibility(bool visible)
{
    // GetRendererInstance first applies the ground visibility of the quarter's state, so this
    // choice must come after it, and lasts until that method next runs.
    if (auto* stage = dynamic_cast<QuarterPreviewRenderer*>(GetRendererInstance()))
        stage->SetQuarterGroundVisibility(visible);
}

void QuarterPreviewTargetImage::SetQuarterGroundScale(float factor)
{
    if (auto* stage = dynamic_cast<QuarterPreviewRenderer*>(GetRendererInstance()))
        stage->SetQuarterGroundScale(factor);
}

ObjectPreviewRenderer* QuarterPreviewTargetImage::AcquireRenderer()
{
    if (!_quarterDefinition)
        return nullptr;
    return _objectPreviewRendererService->AcquireQuarterPreviewRenderer(
        rendererTemplate, resolutionOverride, *_quarterDefinition, _quarterLevel, groundScaleOverride,
        {this, [this] { ShowParts(false, true); }});
}

void QuarterPreviewTargetImage::SetupRendererInstance(ObjectPreviewRenderer& renderer)
{
    // The cast holds because this class's AcquireRenderer yields quarter stages or null, and null
    // never gets here.
    static_cast<QuarterPreviewRenderer&>(renderer).SetQuarterGroundVisibility(
        groundEnabledStates[static_cast<std::size_t>(_quarterPreviewState)]);
}

} // namespace Zavrinto::Game
