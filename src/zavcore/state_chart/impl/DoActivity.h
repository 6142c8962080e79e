#pragma once

#include "zavcore/state_chart/IStateChart.h"

#include <deque>

namespace Zavrinto::Core::Charts {

class DoActivityCompleteCommand;
class State;

/// One token of an activation, which is one stay of a state in Doing.
class DoActivity final : public IStateChartDoActivity {
public:
    DoActivity(DoActivityCompleteCommand& completeCommand, int instanceId)
        : _completeCommand(completeCommand), _instanceId(instanceId)
    {}

    bool Complete() override;
    DoActivityPtr Split() override;
    std::string ToString() const override;

    /// Ends the whole activation without completing the state.
    void Abort();
    bool HasActivationEnded() const;

private:
    friend class DoActivityCompleteCommand;

    DoActivityCompleteCommand& _completeCommand;
    int _instanceId;
    bool _active = true;
};

/// An activation: it holds the tokens, and reports their completion to the chart once. Every token keeps it alive.
class DoActivityCompleteCommand : public std::enable_shared_from_this<DoActivityCompleteCommand> {
public:
    DoActivityCompleteCommand(std::weak_ptr<StateChartHandler> handler, State& state);

    std::shared_ptr<DoActivity> AddToken();

private:
    friend class DoActivity;

    bool HasActiveToken() const;
    void Execute();
    void EndTokens(Engine::Signal<IStateChartDoActivity&> IStateChartDoActivity::* event);

    bool _active = true;
    std::weak_ptr<StateChartHandler> _handler;
    /// Valid only while the handler is.
    State& _state;
    std::string _stateName;
    std::deque<DoActivity> _instances;
};

} // namespace Zavrinto::Core::Charts
