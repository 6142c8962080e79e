/*
 * Runs a state machine in which one state's clip plays at a time. An update enters a requested
 * state or else looks for one transition, then advances the clip and tells the state's behaviours.
 * Parameter changes and Play only leave marks for the next update to act on. States sit in a deque
 * that grows only at its end, so pointers to them stay valid.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipPlayback.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

AnimatorState& Animator::AddState(AnimationClip clip)
{
    return _states.emplace_back(std::move(clip));
}

void Animator::Play(AnimatorId state)
{
    // An unknown id leaves null here, which also drops an earlier request that was still waiting.
    _requested = FindState(state);
    if (!_requested)
        Log::Error(Format("The animator of {0} lacks a state that was asked for.", Object().Path()), this);
}

void Animator::Rebind()
{
    Reset();
    ++_parameterChanges;
    _parameters.clear();
    if (!_restoreValues)
        return;
    for (const auto& restore : *_restoreValues)
        restore();
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const
{
    if (_states.empty())
        return {};
    const AnimatorState& state = _current ? *_current : _states.front();
    return {state._id.Hash, state._clip.Length(), Playback() ? Playback()->NormalizedTime() : 0};
}

void Animator::OnDisable()
{
    Reset();
    ++_parameterChanges;
    for (auto& [hash, parameter] : _parameters) {
        if (parameter.IsTrigger)
            parameter = {};
    }
}

void Animator::Animate(float seconds)
{
    if (_states.empty())
        return;
    RememberValues();

    // A request for the current state falls to the else branch: its clip plays on, and transitions
    // are still considered.
    if (const AnimatorState* requested = std::exchange(_requested, nullptr); requested && requested != _current) {
        Enter(*requested);
    } else {
        if (!_current)
            Enter(_states.front());
        if (const Transition* transition = ChooseTransition())
            Take(*transition);
    }

    AdvanceClip(seconds);
    // The pointer is copied because a behaviour may change _current while the loop runs.
    if (const AnimatorState* state = _current) {
        for (const auto& behaviour : state->_behaviours)
            behaviour->OnStateUpdate(*this);
    }
}

const AnimatorState* Animator::FindState(AnimatorId state) const
{
    const auto found = std::ranges::find(_states, state, &AnimatorState::_id);
    return found == _states.end() ? nullptr : &*found;
}

double Animator::ValueOf(AnimatorId parameter) const
{
    const Parameter* found = _parameters.TryGet(parameter.Hash);
    return found ? found->Value : 0;
}

bool Animator::Holds(const Transition& transition) const
{
    // A clip of 2 seconds that is 1.5 in gives 0.75 and blocks the way. Without conditions,
    // reaching the end is enough.
    if (transition.WaitsForEnd && GetCurrentStateInfo().NormalizedTime < 1)
        return false;
    return std::ranges::all_of(transition.Conditions, [this](const AnimatorCondition& condition) {
        return GetInteger(condition.Parameter) == condition.Value;
    });
}

const Animator::Transition* Animator::ChooseTransition()
{
    // Entering a state may have switched this animator off.
    if (!_current)
        return nullptr;
    // WaysAdded is shared by all animators, so a way added to another one also causes a new look
    // here.
    if (_quiet && _quiet->ParameterChanges == _parameterChanges && _quiet->WaysAdded == AnimatorState::WaysAdded)
        return nullptr;
    _quiet.reset();

    // One walk over the entries: the first triggered one that holds wins at once, else the first standing one.
    const Transition* standing = nullptr;
    bool waitsForEnd = false;
    for (const AnimatorState& state : _states) {
        for (const Transition& entry : state._entries) {
            waitsForEnd = waitsForEnd || entry.WaitsForEnd;
            const bool triggered = entry.HasTrigger();
            if ((triggered || !standing) && Holds(entry)) {
                if (triggered)
                    return &entry;
                standing = &entry;
            }
        }
    }

    // A standing entry is taken only when it becomes the choice. If one for `run == 1` is taken
    // and an exit then leaves its state, it is not taken again as long as it stays the choice; a
    // check that finds another entry or none makes it eligible again.
    const bool isNew = std::exchange(_standingEntry, standing) != standing;
    if (standing && isNew && standing->To != _current->_id)
        return standing;

    for (const Transition& exit : _current->_exits) {
        waitsForEnd = waitsForEnd || exit.WaitsForEnd;
        if (Holds(exit))
            return &exit;
    }
    if (!waitsForEnd)
        _quiet = Quiet{_parameterChanges, AnimatorState::WaysAdded};
    return nullptr;
}

void Animator::Take(const Transition& transition)
{
    // Triggers are used up before the state is entered, so one that a behaviour sets on entering
    // is kept.
    for (const AnimatorCondition& condition : transition.Conditions) {
        if (condition.IsTrigger)
            ResetTrigger(condition.Parameter);
    }
    Play(transition.To);
    // The request is cleared before Enter, so one that a behaviour makes during Enter survives
    // until the next update.
    if (const AnimatorState* next = std::exchange(_requested, nullptr))
        Enter(*next);
}

void Animator::Enter(const AnimatorState& state)
{
    _quiet.reset();
    Leave();
    // OnStateExit may have disabled the animator, and then no clip may start.
    if (!IsActiveAndEnabled())
        return;
    _current = &state;
    StartClip(state._clip);
    for (const auto& behaviour : state._behaviours)
        behaviour->OnStateEnter(*this);
}

void Animator::Leave()
{
    StopClip();
    if (const AnimatorState* state = std::exchange(_current, nullptr)) {
        for (const auto& behaviour : state->_behaviours)
            behaviour->OnStateExit(*this);
    }
}

/// Unlike Leave it tells no behaviour, because it also runs while the scene is being torn down.
void Animator::Reset()
{
    _quiet.reset();
    StopClip();
    _current = nullptr;
    _requested = nullptr;
    // Forgetting the entry lets it be taken anew if its conditions still hold when the animator
    // starts over.
    _standingEntry = nullptr;
}

void Animator::RememberValues()
{
    if (_restoreValues)
        return;
    _restoreValues.emplace();
    for (const AnimatorState& state : _states) {
        for (const auto& track : state._clip.Tracks())
            _restoreValues->push_back(track->Remember());
    }
}

} // namespace Engine
