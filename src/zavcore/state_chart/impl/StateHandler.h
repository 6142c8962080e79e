#pragma once

#include "zavcore/state_chart/impl/State.h"
#include "zavcore/state_chart/impl/VertexHandler.h"

namespace Zavrinto::Core::Charts {

class DoActivity;

/// Takes a state through Entering, Doing or CompositeDoing, Done and Exiting.
class StateHandler final : public VertexHandler {
public:
    StateHandler(State& state, StateChartHandler& chart) : VertexHandler(state, chart), _state(state) {}

    Vertex* GetHistory() const override { return _history; }
    void SetHistory(Vertex* state) override { _history = state; }
    bool CanTrigger(const IStateChartEvent& event) const override;
    bool CanTrigger() const override;
    bool CanSynchronize() const override { return _innerState == InnerStates::SyncExiting; }
    bool ExecuteTransition(Vertex& target, bool completion, bool local) override;
    void ExecuteInnerEventLeave(bool isSubState) override;
    void ExecuteInnerEventPrepareEntry(bool allowToEnterInitialSubState) override;
    void ExecuteInnerEventEnter() override;
    bool ExecuteInnerEventDone() override;
    bool ExecuteInnerEventSynchronized() override;
    bool Stop() override;
    DoActivityPtr GetDoActivity() override;
    bool IsDoActivityActive() const override { return _innerState == InnerStates::Doing; }

    void SetCurrentSync(Vertex* forkOrJoin) { _currentSync = forkOrJoin; }

private:
    void GoTo(Vertex& target);
    void Exit(bool isSubState);
    void AbortDoActivity();
    void ExecuteChildAbort();

    State& _state;
    /// The child state that was entered last.
    Vertex* _history = nullptr;
    /// The fork or join that the state waits for.
    Vertex* _currentSync = nullptr;
    std::shared_ptr<DoActivity> _doActivity;
};

} // namespace Zavrinto::Core::Charts
