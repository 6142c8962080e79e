/*
 * Declares the camera's mode logic for a world scene along with the settings that the scene
 * supplies. Two zoom configurations and two boundaries describe the city and the quarter; the
 * quarter's are public settings, while the city's are read from the controller on enabling. The
 * mode and centring handlers lead into SetCameraMode or ConfigureCamera, and the completion
 * methods run when the blend or the camera's movement has ended, or at once for an instant switch
 * to the city.
 */
#pragma once

#include "game/features/input_restriction/InputRestrictionMessages.h"
#include "game/world/camera/CityCameraMessages.h"
#include "game/world/camera/QuarterCameraBoundary.h"
#include "modules/camera/CameraController.h"
#include "modules/helpers/ComponentWithMessageHub.h"

namespace Zavrinto::Game {

class CityGroupViewConfigurationFactory;
class IPropertyViewDataProvider;
class IQuarterViewDataProvider;

/// Turns the hub's camera requests into settings of a world scene's CameraController.
/// Like that, it must not sit on or under the camera's object.
class CityCameraPresenter final : public Modules::ComponentWithMessageHub {
public:
    static constexpr float CityMaxZoomAspectCorrection = 1;

    Engine::Handle<Modules::CameraController> cameraController;
    std::shared_ptr<Modules::CameraZoomConfiguration> quarterModeZoomConfig =
        std::make_shared<Modules::CameraZoomConfiguration>();
    // While it is not set, a switch to a quarter is refused.
    Engine::Handle<QuarterCameraBoundary> quarterModeBoundary;
    // Length of the blend to the city only; the way to a quarter ends when the camera arrives.
    float quarterModeSwitchDuration = 0.5f;
    float defaultZoomPercentageOnCityModeSwitch = 0.5f;
    // The screen shape at which the quarter's zoom correction is 1.
    Engine::Vector2 referenceAspectRatio{9, 16};

    /// Null for an unknown id.
    const CityGroupViewConfiguration* GetViewConfig(std::string_view definitionId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void CalculateZoomCorrection();
    void OnCameraModeSwitched(const CityCameraMessages::CameraModeSwitched& message);
    void OnChangeCameraPosition(const CityCameraMessages::ChangeCameraPositionRequested& message);
    void OnEnableCameraInput(const InputRestrictionMessages::EnableCameraInputMessage& message);
    void OnCenterProperty(const CityCameraMessages::CenterPropertyMessage& message);
    void OnCenterQuarter(const QuarterCameraMessages::CenterQuarterMessage& message);
    void OnCenterBuildingSlot(const QuarterCameraMessages::CenterBuildingSlotMessage& message);

    void SetCameraMode(CameraModeType mode, bool instant);
    void SwitchToCity(bool instant);
    /// False when the selected quarter can't be framed.
    bool TrySwitchToQuarter(bool instant);
    void ConfigureCamera(CameraModeType mode, bool instant, Engine::Vector3 target);
    void TransitionBetweenModeUpdate(float progress);
    void OnTransitionToCityModeComplete();
    void OnTransitionToFocusModeComplete();

    Engine::Inject<IQuarterViewDataProvider> _quarterViewDataProvider;
    /// Bound only in the city scene.
    Engine::Inject<IPropertyViewDataProvider> _propertyViewDataProvider;
    Engine::Inject<CityGroupViewConfigurationFactory> _cityGroupViewConfigurationFactory;
    std::shared_ptr<Modules::CameraZoomConfiguration> _temporaryConfig =
        std::make_shared<Modules::CameraZoomConfiguration>();
    // This and the boundary below are empty until OnEnable has read them from the controller.
    std::shared_ptr<Modules::CameraZoomConfiguration> _cityModeZoomConfig;
    Engine::Handle<Modules::CameraBoundary> _cityModeBoundary;
    // Written only at the end of SetCameraMode; a centring request leaves it as it is.
    CameraModeType _currentCameraMode = CameraModeType::CITY;
    float _quarterMaxZoomAspectRatioCorrection = 1;
};

} // namespace Zavrinto::Game
