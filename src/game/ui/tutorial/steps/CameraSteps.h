#pragma once

#include "game/design/DesignFwd.h"
#include "game/features/tutorial/TutorialStep.h"

namespace Zavrinto::Modules {
struct CameraZoomConfiguration;
}

namespace Zavrinto::Game {

// Each of the three centring steps ends when the camera next reaches a target.

class CenterCameraOnBuildingStep final : public TutorialStep {
public:
    BuildingSlotEnum slot{};

    Engine::Routine Run() override;
};

class CenterCameraOnPropertyStep final : public TutorialStep {
public:
    std::string propertyDefinitionId;

    Engine::Routine Run() override;
};

class CenterCameraOnQuarterStep final : public TutorialStep {
public:
    std::string quarterDefinitionId;

    Engine::Routine Run() override;
};

/// Lets fingers move the camera, or not.
class EnableCameraInputStep final : public TutorialStep {
public:
    bool enableInput = false;

    Engine::Routine Run() override;
};

/// Takes the time of a zoom's hold and its way back, but moves no camera.
class CameraZoomStep final : public TutorialStep {
public:
    float zoomLevel = 0;
    float transitionDuration = 0;
    float waitDuration = 0;
    float transitionFromDuration = 0;

    Engine::Routine Run() override;
};

/// Takes the time of the way back from an opening zoom, but moves no camera.
class TutorialCameraInitStep final : public TutorialStep {
public:
    std::shared_ptr<Modules::CameraZoomConfiguration> zoomConfiguration;
    float transitionDuration = 0;
    float waitDuration = 0;
    float transitionFromDuration = 0;

    bool NeedsSetup() const override { return true; }
    Engine::Routine Run() override;
};

} // namespace Zavrinto::Game
