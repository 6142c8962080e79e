/*
 * Declares the quarter scene's chart and the events that move it between modes. Initialize has to
 * come before TriggerEvent, and Dispose ends the chart and the subscriptions. Other code can
 * change the mode through TriggerEvent or through the hub messages that the private handlers
 * receive.
 */
#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/shell/states/FullScreenViewCounter.h"
#include "zavcore/state_chart/StateChartFactory.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class StateFactory;
struct QuarterStateChartModel;

struct QuarterStateEvents {
    // Being inline, each event is one object across all translation units, so the code that
    // triggers it and the chart's transitions refer to the same event.
    inline static const auto SwitchToDefaultModeEvent =
        Core::StateChartFactory::CreateEvent("SwitchToDefaultModeEvent");
    inline static const auto SwitchToFullScreenPopupEvent =
        Core::StateChartFactory::CreateEvent("SwitchToFullScreenPopupEvent");
    // The text differs from the member's name, so search for "SwitchToFocusModeEvent" when looking
    // for the event by its text.
    inline static const auto SwitchToFocusBuildingModeEvent =
        Core::StateChartFactory::CreateEvent("SwitchToFocusModeEvent");
};

/// Runs the quarter scene: its loading, and then its default, full-screen and building-focus modes.
/// The scene's context owns it.
class QuarterStateChart final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    // Separate from the mode events, since it ends the chart instead of changing the mode.
    inline static const auto DisposeEvent = Core::StateChartFactory::CreateEvent();

    void Initialize() override;
    void Dispose() override;
    void TriggerEvent(const Core::StateChartEvent& event);

private:
    void Describe(Core::IStateChartEditor& editor);
    void DescribeMainState(Core::IStateChartEditor& editor);
    void OnTriggerQuarterStateEventMessage(const QuarterStateMessages::TriggerQuarterStateEventMessage& message);
    void OnEnterDefaultStateMessage();
    void OnEnterFocusStateMessage(const QuarterStateMessages::EnterFocusStateMessage& message);
    void OnLastFullScreenViewClosed();

    Engine::Inject<StateFactory> _stateFactory;
    Engine::Inject<QuarterStateChartModel> _model;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<Core::IUiService> _uiService;
    // Null until Initialize.
    Core::StateChartPtr _stateChart;
    FullScreenViewCounter _fullScreenViews;
};

} // namespace Zavrinto::Game
