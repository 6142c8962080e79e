#pragma once

#include "engine/container/Inject.h"
#include "game/integration/state_chart/GameStates.h"
#include "zavcore/ui/IUiDefinition.h"
#include "zavcore/ui/UiLayerDefinition.h"

namespace Zavrinto::Core {
class IUiService;
}
namespace Zavrinto::Modules {
class CameraController;
}

namespace Zavrinto::Game {

class IAmbientAudioService;
class IQuarterViewDataProvider;
class ISurveyService;
struct AudioAssetCatalogue;
struct QuarterStateChartModel;

/// The quarter with its panels, its quests and the buildings' overlay.
class QuarterDefaultState final : public AStateChartState {
public:
    static const Core::UiDefinitions DefaultPanels;

private:
    void OnEntry() override;

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<IQuarterViewDataProvider> _quarterViewDataProvider;
    Engine::Inject<Modules::CameraController> _cameraController;
    Engine::Inject<ISurveyService> _surveyService;
    Engine::Inject<QuarterStateChartModel> _model;
};

/// A full-screen view hides the quarter.
class QuarterFullScreenPopupState final : public AStateChartState {
public:
    static const Core::UiDefinitions DefaultPanels;

private:
    void OnEntry() override;
    void OnExit() override;

    Engine::Inject<QuarterStateChartModel> _model;
    Engine::Inject<Core::IUiService> _uiService;
};

/// The camera is steered to a building, and the player can't move it. Leaving brings the earlier zoom back.
class QuarterBuildingFocusState final : public AStateChartState {
    static const Core::UiDefinitions VisibleOverlaysWhileFocused;
    static const Core::UiLayerDefinitions CloseLayers;

    void OnEntry() override;
    void OnExit() override;
    void CloseOtherViews();

    Engine::Inject<QuarterStateChartModel> _model;
    Engine::Inject<IQuarterViewDataProvider> _quarterViewDataProvider;
    Engine::Inject<Modules::CameraController> _cameraController;
    Engine::Inject<Core::IUiService> _uiService;
};

/// Silences the quarter as its scene goes.
class QuarterDisposeState final : public AStateChartState {
    void OnEntry() override;

    Engine::Inject<IAmbientAudioService> _ambientAudioService;
    Engine::Inject<AudioAssetCatalogue> _audioAssetCatalogue;
};

} // namespace Zavrinto::Game
