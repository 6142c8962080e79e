#pragma once

#include "engine/core/Handle.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Modules {
class CameraController;
}

namespace Zavrinto::Game {

class CityPropertyPresenter;
class CityQuarterPresenter;

// What the overlays of the city map follow. All of it goes with the city scene.

/// For UiViews::QuarterBuildOverlay.
struct QuarterBuildUiData : Core::IUiData {
    Engine::Handle<Modules::CameraController> CameraController;
    Engine::Handle<Game::CityQuarterPresenter> CityQuarterPresenter;
};

/// For UiViews::PropertyButtonOverlay.
struct PropertyButtonOverlayUiData : Core::IUiData {
    Engine::Handle<Modules::CameraController> CameraController;
    Engine::Handle<Game::CityPropertyPresenter> CityPropertyPresenter;
};

/// For UiViews::PropertyNotificationOverlay.
struct PropertyNotificationOverlayUiData : Core::IUiData {
    Engine::Handle<Modules::CameraController> CameraController;
    Engine::Handle<Game::CityPropertyPresenter> CityPropertyPresenter;
};

/// For UiViews::StructuresOverviewPanel.
struct StructuresOverviewUiData : Core::IUiData {
    Engine::Handle<Modules::CameraController> CameraController;
};

} // namespace Zavrinto::Game
