#pragma once

#include "engine/container/Inject.h"
#include "game/features/city/view/CityInteractionMessages.h"
#include "game/integration/state_chart/GameStates.h"
#include "zavcore/ui/IUiDefinition.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core
namespace Zavrinto::Modules {
class CameraController;
}

namespace Zavrinto::Game {

class CityPropertyPresenter;
class CityQuarterPresenter;
class ISurveyService;
struct CityStateChartModel;

/// The city map with its panels and overlays, redrawn as the model changes. The overlays stay open when it is left.
class CityDefaultState final : public AStateChartState {
public:
    static const Core::UiDefinitions DefaultPanels;

private:
    void OnEntry() override;
    void OnExit() override;
    void OpenOverlays();
    void Subscribe();
    void RefreshQuarters();
    void OnTapQuarter(const CityInteractionMessages::TapQuarterMessage& message);

    Engine::Inject<CityQuarterPresenter> _cityQuarterPresenter;
    Engine::Inject<CityPropertyPresenter> _cityPropertyPresenter;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<Modules::CameraController> _cameraController;
    Engine::Inject<ISurveyService> _surveyService;
};

/// A full-screen view hides the city.
class CityFullScreenPopupState final : public AStateChartState {
public:
    static const Core::UiDefinitions DefaultPanels;

private:
    void OnEntry() override;
    void OnExit() override;

    Engine::Inject<CityStateChartModel> _model;
    Engine::Inject<Core::IUiService> _uiService;
};

/// Where the chart rests while its scene is unloaded.
class CityDisposeState final : public AStateChartState {};

} // namespace Zavrinto::Game
