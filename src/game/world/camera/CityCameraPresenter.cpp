/*
 * Drives the world camera between a city view and the close view of one quarter by rewriting the
 * controller's zoom, boundary and focus settings. The two directions end differently: going to the
 * city runs a timed blend of zoom settings, while going to a quarter sets a focus target and waits
 * for the CameraReachedTarget message. Both finishing steps let input through again and publish
 * CameraModeTransitionFinished. The centring requests skip SetCameraMode and go straight to
 * ConfigureCamera, which compares with the stored mode to decide whether the move is also a zoom.
 */
#include "game/world/camera/CityCameraPresenter.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Exceptions.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/input_restriction/InputRestrictionMessages.h"
#include "game/features/property/view/IPropertyViewDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/IQuarterViewDataProvider.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/services/UiMessages.h"
#include "game/world/layout/CityGroupViewConfigurationFactory.h"
#include "modules/camera/CameraMessages.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace Modules;

namespace {

constexpr float FocusDampening = 20;
constexpr float FocusReachRange = 0.01f;

} // namespace

const CityGroupViewConfiguration* CityCameraPresenter::GetViewConfig(std::string_view definitionId) const
{
    return _cityGroupViewConfigurationFactory->GetViewConfiguration(definitionId);
}

void CityCameraPresenter::OnEnable()
{
    CalculateZoomCorrection();
    Subscribe();
    // Whatever the controller holds now becomes the city's setting to return to, so it must hold
    // its city values when this component is enabled.
    _cityModeZoomConfig = cameraController->cameraZoomConfig;
    _cityModeBoundary = cameraController->boundaryConfig.Boundary;
}

void CityCameraPresenter::OnDisable()
{
    UnsubscribeAll();
}

void CityCameraPresenter::Subscribe()
{
    Core::IMessageHubService& hub = *messageHubService;
    // CameraReachedTarget is absent here because ConfigureCamera subscribes to it just for the
    // length of a mode change. The two popup handlers take no parameter, so their message type has
    // to be named.
    hub.Subscribe(this, &CityCameraPresenter::OnCameraModeSwitched);
    hub.Subscribe(this, &CityCameraPresenter::OnCenterBuildingSlot);
    hub.Subscribe(this, &CityCameraPresenter::OnCenterQuarter);
    hub.Subscribe(this, &CityCameraPresenter::OnCenterProperty);
    hub.Subscribe(this, &CityCameraPresenter::OnChangeCameraPosition);
    hub.Subscribe(this, &CityCameraPresenter::OnEnableCameraInput);
    hub.Subscribe<UiMessages::FullScreenPopupOpened>(this, [this] { cameraController->Camera().SetEnabled(false); });
    hub.Subscribe<UiMessages::FullScreenPopupClosed>(this, [this] { cameraController->Camera().SetEnabled(true); });
}

void CityCameraPresenter::CalculateZoomCorrection()
{
    const Vector2 screen = Screen::Size();
    // Compares the screen's shape with the reference: 1080 by 2340 against 9 by 16 is 0.4615 /
    // 0.5625, about 0.82, and a wider screen of 3 by 4 gives about 1.33. It is worked out on
    // enabling, not when the screen changes later.
    _quarterMaxZoomAspectRatioCorrection = (screen.x / screen.y) / (referenceAspectRatio.x / referenceAspectRatio.y);
}

void CityCameraPresenter::OnCameraModeSwitched(const CityCameraMessages::CameraModeSwitched& message)
{
    SetCameraMode(message.CameraMode, message.Instant);
}

void CityCameraPresenter::OnChangeCameraPosition(const CityCameraMessages::ChangeCameraPositionRequested& message)
{
    cameraController->SetPosition(message.Position);
}

void CityCameraPresenter::OnEnableCameraInput(const InputRestrictionMessages::EnableCameraInputMessage& message)
{
    // Mode changes write the same flag, so the last writer decides.
    cameraController->controllerConfig.DisableAllInput = !message.Enabled;
}

void CityCameraPresenter::OnCenterProperty(const CityCameraMessages::CenterPropertyMessage& message)
{
    const IPropertyViewDataProvider* properties = _propertyViewDataProvider.TryGet();
    // Where no provider is bound, the request is dropped without an error.
    if (!properties)
        return;
    const PropertyDefinition& property = Require(message.PropertyDefinition, "The property to centre");
    ConfigureCamera(CameraModeType::CITY, message.Instant, properties->GetPropertyCenterPosition(property));
}

void CityCameraPresenter::OnCenterQuarter(const QuarterCameraMessages::CenterQuarterMessage& message)
{
    const QuarterDefinition& quarter = Require(message.QuarterDefinition, "The quarter to centre");
    ConfigureCamera(CameraModeType::CITY, message.Instant, _quarterViewDataProvider->GetQuarterCenterPosition(quarter));
}

void CityCameraPresenter::OnCenterBuildingSlot(const QuarterCameraMessages::CenterBuildingSlotMessage& message)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    const QuarterDefinition& definition = *Require(quarter, "The selected quarter").QuarterDefinition;
    ConfigureCamera(CameraModeType::QUARTER, message.Instant,
                    _quarterViewDataProvider->GetBuildingSlotPosition(definition, message.BuildingSlot,
                                                                      CityGroupCell::Orientation::Center));
}

void CityCameraPresenter::SetCameraMode(CameraModeType mode, bool instant)
{
    // Input is held back until a finishing step or the failure branch below lets it through again.
    cameraController->controllerConfig.DisableAllInput = true;
    if (mode == CameraModeType::CITY)
        SwitchToCity(instant);
    if (mode == CameraModeType::QUARTER && !TrySwitchToQuarter(instant)) {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "The camera has no layout or no bounds settings for the selected quarter.", this);
        cameraController->controllerConfig.DisableAllInput = false;
        return;
    }
    // Stored last, because ConfigureCamera compares the new mode with this one. Set earlier, the
    // two would be equal, and the camera would neither zoom nor listen for its arrival.
    _currentCameraMode = mode;
}

void CityCameraPresenter::SwitchToCity(bool instant)
{
    cameraController->runtimeValues.MinZoomCorrectionFactor = CityMaxZoomAspectCorrection;
    // Otherwise the ticks of the blend set the boundary, so the instant way has to do it here. It
    // also leaves CurrentZoomPercentage alone.
    if (instant) {
        cameraController->boundaryConfig.Boundary = _cityModeBoundary;
        OnTransitionToCityModeComplete();
        return;
    }
    Tweens::Value(0.0f, 1.0f, quarterModeSwitchDuration, {this, &CityCameraPresenter::TransitionBetweenModeUpdate})
        .OnComplete({this, &CityCameraPresenter::OnTransitionToCityModeComplete});
    cameraController->runtimeValues.CurrentZoomPercentage = defaultZoomPercentageOnCityModeSwitch;
}

bool CityCameraPresenter::TrySwitchToQuarter(bool instant)
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    const CityGroupViewConfiguration* layout = quarter ? GetViewConfig(quarter->DefinitionId()) : nullptr;
    if (!layout || !quarterModeBoundary)
        return false;

    const QuarterDefinition& definition = *quarter->QuarterDefinition;
    // Must precede ConfigureCamera, because on arrival the camera takes over this boundary and its
    // FovMin. When the update fails, the focus has not been touched yet.
    if (!quarterModeBoundary->UpdateQuarterBoundary(_quarterViewDataProvider->GetQuarterCenterPosition(definition),
                                                    *layout))
        return false;

    ConfigureCamera(CameraModeType::QUARTER, instant,
                    _quarterViewDataProvider->GetBuildingSlotPosition(definition, quarter->GetLatestUnlockedBuilding(),
                                                                      CityGroupCell::Orientation::Center));
    return true;
}

void CityCameraPresenter::ConfigureCamera(CameraModeType mode, bool instant, Vector3 target)
{
    // Centring a quarter while in city mode gives false here: the camera pans without zooming, and
    // no arrival handler is added.
    const bool changesMode = mode != _currentCameraMode;
    const float dampening = instant ? 0 : FocusDampening;
    cameraController->runtimeValues.MinZoomCorrectionFactor =
        mode == CameraModeType::CITY ? CityMaxZoomAspectCorrection : _quarterMaxZoomAspectRatioCorrection;
    cameraController->focusConfig = {.IsActive = true,
                                     .IsMoving = true,
                                     .IsZooming = changesMode,
                                     .Offset = target,
                                     .FocusCenter = {0.5f, 0.5f},
                                     .MovementDampening = dampening,
                                     .ZoomingDampening = dampening,
                                     .ZoomTargetValue = 1,
                                     .ReachRange = FocusReachRange};
    if (changesMode)
        messageHubService->Subscribe<CameraMessages::CameraReachedTarget>(
            this, &CityCameraPresenter::OnTransitionToFocusModeComplete);
}

void CityCameraPresenter::TransitionBetweenModeUpdate(float progress)
{
    const bool toQuarter = _currentCameraMode == CameraModeType::QUARTER;
    const CameraZoomConfiguration& from = toQuarter ? *_cityModeZoomConfig : *quarterModeZoomConfig;
    const CameraZoomConfiguration& to = toQuarter ? *quarterModeZoomConfig : *_cityModeZoomConfig;
    // Blends into a separate object, as writing into either end would change the input of the next
    // tick. At progress 0.25 on the way to the city, the result lies a quarter of the way from the
    // quarter's settings to the city's.
    CameraZoomConfiguration::Lerp(from, to, *_temporaryConfig, progress);
    cameraController->cameraZoomConfig = _temporaryConfig;
    cameraController->boundaryConfig.Boundary = _cityModeBoundary;
}

void CityCameraPresenter::OnTransitionToCityModeComplete()
{
    cameraController->cameraZoomConfig = _cityModeZoomConfig;
    cameraController->controllerConfig.DisableAllInput = false;
    messageHubService->Publish(CityCameraMessages::CameraModeTransitionFinished{.CameraMode = CameraModeType::CITY});
}

void CityCameraPresenter::OnTransitionToFocusModeComplete()
{
    CameraController& camera = *cameraController;
    // Both values are reset, so that no remainder of the old zoom carries over into the new
    // settings.
    camera.runtimeValues.CurrentZoomPercentage = 0;
    camera.runtimeValues.CurrentZoomPercentageDampened = 0;
    camera.cameraZoomConfig = quarterModeZoomConfig;
    camera.boundaryConfig.Boundary = quarterModeBoundary.Get();
    // The controller shares this object, so the limit reaches it although the configuration was
    // assigned before. It is overwritten on each arrival, since it comes from the boundary of the
    // quarter just framed.
    quarterModeZoomConfig->FovMin = quarterModeBoundary->FovMin();
    // The new lens must not pivot on wherever the last gesture was.
    camera.CenterFocusPoint();
    camera.controllerConfig.DisableAllInput = false;
    messageHubService->Publish(CityCameraMessages::CameraModeTransitionFinished{.CameraMode = _currentCameraMode});
    // Without this, the next CameraReachedTarget would apply the quarter's zoom and bounds again,
    // even after a return to the city.
    messageHubService->Unsubscribe<CameraMessages::CameraReachedTarget>(
        this, &CityCameraPresenter::OnTransitionToFocusModeComplete);
}

} // namespace Zavrinto::Game
