#include "zavcore/state_chart/impl/StateHandler.h"

#include "zavcore/state_chart/impl/DoActivity.h"
#include "zavcore/state_chart/impl/StateChartHandler.h"

namespace Zavrinto::Core::Charts {

using enum VertexHandler::InnerStates;

bool StateHandler::CanTrigger(const IStateChartEvent& event) const
{
    return event.Equals(StateChartHandler::CompletionTrigger()) ? _innerState == Done : CanTrigger();
}

bool StateHandler::CanTrigger() const
{
    return _innerState == Done || _innerState == Doing || _innerState == SyncExiting || _innerState == CompositeDoing;
}

bool StateHandler::ExecuteTransition(Vertex& target, bool completion, bool local)
{
    switch (_innerState) {
    case Done:
        if (local)
            return false;
        GoTo(target);
        return true;
    case Doing:
        if (completion || local)
            return false;
        AbortDoActivity();
        GoTo(target);
        return true;
    case CompositeDoing:
        if (completion || local)
            return false;
        GoTo(target);
        ExecuteChildAbort();
        return true;
    case SyncExiting:
        if (completion || &target == _currentSync)
            return false;
        Exit(false);
        return true;
    default: return false;
    }
}

void StateHandler::GoTo(Vertex& target)
{
    if (!target.IsForkOrJoin()) {
        Exit(false);
        return;
    }
    SetCurrentSync(&target);
    _innerState = SyncExiting;
}

void StateHandler::Exit(bool isSubState)
{
    SetCurrentSync(nullptr);
    _innerState = Exiting;
    _state.ExecuteExit(isSubState);
    _innerState = Inactive;
}

void StateHandler::AbortDoActivity()
{
    _innerState = Aborting;
    if (const auto activity = std::exchange(_doActivity, nullptr))
        activity->Abort();
}

void StateHandler::ExecuteChildAbort()
{
    for (Vertex* child : _state.Children) {
        if (child->Handler->InnerState() == CompositeDoing)
            static_cast<StateHandler&>(*child->Handler).ExecuteChildAbort();
    }
    _state.NotifyChildAbort();
}

void StateHandler::ExecuteInnerEventLeave(bool isSubState)
{
    if (!CanTrigger())
        return;
    if (_innerState == Doing)
        AbortDoActivity();
    Exit(isSubState);
}

void StateHandler::ExecuteInnerEventPrepareEntry(bool allowToEnterInitialSubState)
{
    if (_innerState != Inactive)
        return;
    if (allowToEnterInitialSubState) {
        _innerState = EnteringRelated;
        for (Vertex* ancestor : _state.Ancestors)
            ancestor->Handler->ExecuteInnerEventPrepareEntry(false);
        if (_state.InitialState)
            _state.InitialState->Handler->ExecuteInnerEventPrepareEntry(false);
    }
    _innerState = Entering;
}

void StateHandler::ExecuteInnerEventEnter()
{
    if (_innerState != Entering)
        return;
    _innerState = Entered;
    if (_state.Parent)
        _state.Parent->Handler->SetHistory(&_state);
    _state.ExecuteEntry();

    if (IsComposite())
        _innerState = CompositeDoing;
    else
        _innerState = _state.ExecuteDoActivity() ? Doing : Done;
}

bool StateHandler::ExecuteInnerEventDone()
{
    if (_innerState != Doing && _innerState != CompositeDoing)
        return false;
    // A completion that had to wait may belong to an earlier stay in this state.
    if (_doActivity && !_doActivity->HasActivationEnded())
        return false;
    _doActivity = nullptr;
    _innerState = Done;
    return true;
}

bool StateHandler::ExecuteInnerEventSynchronized()
{
    if (_innerState != SyncExiting)
        return false;
    Exit(false);
    return true;
}

bool StateHandler::Stop()
{
    if (_innerState == Doing)
        AbortDoActivity();
    return VertexHandler::Stop();
}

DoActivityPtr StateHandler::GetDoActivity()
{
    if (!_doActivity)
        _doActivity = std::make_shared<DoActivityCompleteCommand>(_chart.WeakReference(), _state)->AddToken();
    return _doActivity;
}

} // namespace Zavrinto::Core::Charts
