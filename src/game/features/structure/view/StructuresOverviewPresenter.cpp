/*
 * Shows how many of the defined structures the player owns, and moves this panel as the camera's
 * anchor enters or leaves visibleArea. Opening hides the container and subscribes the recount to
 * property messages. From then on UpdateVisibility compares the wanted state with _visibilityState
 * and acts only on a change. The first state after Unknown is placed at once, later ones slide.
 * Closing drops the subscriptions and the camera.
 */
#include "game/features/structure/view/StructuresOverviewPresenter.h"

#include "engine/animation/Tweens.h"
#include "engine/animation/UiAnimated.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/property/PropertyMessages.h"
#include "game/features/structure/IStructureDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/DefaultProgressBar.h"
#include "game/world/camera/CityCameraMessages.h"
#include "modules/camera/CameraController.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Engine;

void StructuresOverviewPresenter::OnOpening()
{
    HideWithoutCamera();
    UpdateNumbers();

    constexpr auto Recount = &StructuresOverviewPresenter::UpdateNumbers;
    _messageHubService->Subscribe<PropertyMessages::PropertyBuildMessage>(this, Recount);
    _messageHubService->Subscribe<PropertyMessages::PropertyUpdatedMessage>(this, Recount);
}

void StructuresOverviewPresenter::OnSetInitialData()
{
    // Without data the camera stays as it was; if that is null, the panel remains hidden.
    if (HasUiData())
        _cameraController = UiData().CameraController;
}

void StructuresOverviewPresenter::OnClosed()
{
    _messageHubService->UnsubscribeAll(this);
    _cameraController = nullptr;
}

void StructuresOverviewPresenter::UpdateNumbers()
{
    const auto total = static_cast<int>(DPL::GameDefinitionDataProvider().GetAll<StructureDefinition>().size());
    const auto owned = static_cast<int>(DPL::StructureDataProvider().GetAllStructures().size());
    progressBar->SetMinMax(0, static_cast<float>(total));
    progressBar->SetProgress(owned);
    progressBar->SetText(owned, total);
}

void StructuresOverviewPresenter::UpdateVisibility()
{
    if (!_cameraController) {
        HideWithoutCamera();
        return;
    }

    // The anchor's height is ignored: a position of {3, 8, 5} is tested as the point {3, 5}.
    const Vector3 anchor = _cameraController->controllerConfig.CameraAnchor->LocalPosition();
    const bool isInView = visibleArea.Contains({anchor.x, anchor.z});
    const VisibilityState state = isInView ? VisibilityState::Visible : VisibilityState::Hidden;
    // Without this return the message would go out and the slide would start anew on every update.
    if (state == _visibilityState)
        return;

    // Sent on each change of state, including the first one after Unknown, before the panel moves.
    _messageHubService->Publish(CityCameraMessages::PropertiesInCameraView{.IsInView = isInView});
    // A slide that is still leaving would hide the panel at its end.
    _slide.Kill();
    if (_visibilityState == VisibilityState::Unknown)
        Place(isInView);
    else
        Slide(isInView);
    _visibilityState = state;
}

void StructuresOverviewPresenter::HideWithoutCamera()
{
    // Unknown differs from both real states, so the next update with a camera publishes again and
    // places the panel without a slide.
    _visibilityState = VisibilityState::Unknown;
    overviewContainer->Object().SetActive(false);
}

void StructuresOverviewPresenter::Place(bool isInView)
{
    overviewContainer->Object().SetActive(isInView);
    overviewContainer->SetAnchoredPosition(
        {isInView ? xPositionVisible : xPositionHidden, overviewContainer->AnchoredPosition().y});
}

void StructuresOverviewPresenter::Slide(bool isInView)
{
    // Only the target is given, so a slide that reverses a killed one goes on from where the panel
    // stopped.
    _slide = Tweens::To(Animated::AnchoredX(*overviewContainer), isInView ? xPositionVisible : xPositionHidden,
                        animationDuration);
    // On the way in the container must be active from the start for the slide to be seen; on the
    // way out it is switched off only at the end.
    if (isInView)
        overviewContainer->Object().SetActive(true);
    else
        _slide.OnComplete({this, [this] { overviewContainer->Object().SetActive(false); }});
}

} // namespace Zavrinto::Game
