/*
 * Ends, splits or aborts the tokens of one activation. The tokens share a command that owns them,
 * and its own flag lets the chart be told of completion once at most. A token that has ended never
 * becomes active again.
 */
#include "zavcore/state_chart/impl/DoActivity.h"

#include "engine/core/Format.h"
#include "zavcore/state_chart/impl/State.h"
#include "zavcore/state_chart/impl/StateChartHandler.h"

#include <atomic>

namespace Zavrinto::Core::Charts {

namespace {

constinit std::atomic<int> instanceCounter = 0;

} // namespace

bool DoActivity::Complete()
{
    // Cleared first, so the token does not count itself below. Of two tokens, the first to
    // complete returns true and tells nobody; the second finds none active and raises
    // CompleteEvent on both.
    if (!std::exchange(_active, false))
        return false;
    if (_completeCommand.HasActiveToken())
        return true;

    // The command owns this token, and a listener may drop the last pointer to it.
    const auto keepAlive = _completeCommand.shared_from_this();
    _completeCommand.Execute();
    _completeCommand.EndTokens(&IStateChartDoActivity::CompleteEvent);
    return true;
}

DoActivityPtr DoActivity::Split()
{
    return _active ? _completeCommand.AddToken() : nullptr;
}

std::string DoActivity::ToString() const
{
    return Engine::Format("[type DoActivity {0} #{1}]", _completeCommand._stateName, _instanceId);
}

void DoActivity::Abort()
{
    // Cleared before the listeners run, so a Complete from one of them no longer reaches the
    // chart.
    _completeCommand._active = false;
    if (_completeCommand.HasActiveToken())
        _completeCommand.EndTokens(&IStateChartDoActivity::AbortEvent);
}

bool DoActivity::HasActivationEnded() const
{
    return !_completeCommand._active;
}

DoActivityCompleteCommand::DoActivityCompleteCommand(std::weak_ptr<StateChartHandler> handler, State& state)
    : _handler(std::move(handler)), _state(state), _stateName(state.ToString())
{}

std::shared_ptr<DoActivity> DoActivityCompleteCommand::AddToken()
{
    // Points at the token but shares ownership of the command. A deque leaves earlier tokens in
    // place as it grows.
    return {shared_from_this(), &_instances.emplace_back(*this, instanceCounter++)};
}

bool DoActivityCompleteCommand::HasActiveToken() const
{
    return std::ranges::any_of(_instances, &DoActivity::_active);
}

void DoActivityCompleteCommand::Execute()
{
    if (!std::exchange(_active, false))
        return;
    if (const auto handler = _handler.lock())
        handler->DoActivityCompleted(_state);
}

void DoActivityCompleteCommand::EndTokens(Engine::Signal<IStateChartDoActivity&> IStateChartDoActivity::* event)
{
    // By index, since a listener may split a token that is still active.
    for (std::size_t index = 0; index < _instances.size(); ++index) {
        DoActivity& token = _instances[index];
        token._active = false;
        (token.*event).Emit(token);
    }
}

} // namespace Zavrinto::Core::Charts
