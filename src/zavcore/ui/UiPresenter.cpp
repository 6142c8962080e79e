/*
 * Runs a screen through its life as a state machine: triggers choose the next state, and the entry
 * actions do the work and call the hooks, the sub-presenters and the signals. Opening and closing
 * each end with a completing trigger, sent by the animation's callback or, without an animation,
 * by the entry action itself. Init has to come first, because it builds the machine and the canvas
 * handles that the accessors use.
 */
#include "zavcore/ui/UiPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "zavcore/state_machine/FiniteStateMachine.h"
#include "zavcore/ui/IUiPresenterAnimation.h"
#include "zavcore/ui/SubPresenter.h"

namespace Zavrinto::Core {

using namespace Engine;

UiPresenter::UiPresenter() : _stateMachine(std::make_unique<FiniteStateMachine<State, StateTrigger>>()) {}

UiPresenter::~UiPresenter() = default;

void UiPresenter::Init(const IUiDefinition& view)
{
    // Set before the machine starts, since EnterLoaded dereferences it for its signal.
    _uiDefinition = &view;

    auto& machine = *_stateMachine;
    machine.AddState(State::Loaded)
        .OnEntryAction({this, &UiPresenter::EnterLoaded})
        .AddTransition(State::Opening, StateTrigger::Open);
    // A close is accepted before the open animation has ended. An OpeningComplete that comes after
    // it finds Closing, which ignores it.
    machine.AddState(State::Opening)
        .OnEntryAction({this, &UiPresenter::EnterOpening})
        .AddTransition(State::Opened, StateTrigger::OpeningComplete)
        .AddTransition(State::Closing, StateTrigger::Close);
    // Has no transition for Open, so opening a shown view again does not repeat the animation or
    // the hooks.
    machine.AddState(State::Opened)
        .OnEntryAction({this, &UiPresenter::EnterOpened})
        .AddTransition(State::Closing, StateTrigger::Close);
    machine.AddState(State::Closing)
        .OnEntryAction({this, &UiPresenter::EnterClosing})
        .AddTransition(State::Closed, StateTrigger::ClosingComplete)
        .AddTransition(State::OpenWhileClosing, StateTrigger::Open);
    machine.AddState(State::OpenWhileClosing)
        .OnEntryAction({this, &UiPresenter::EnterOpenWhileClosing})
        .AddTransition(State::Closed, StateTrigger::ClosingComplete);
    machine.AddState(State::Closed)
        .OnEntryAction({this, &UiPresenter::EnterClosed})
        .AddTransition(State::Opening, StateTrigger::Open);
    machine.AddState(State::Unloaded).OnEntryAction({this, &UiPresenter::EnterUnloaded});
    // The only way into Unloaded, open from every state. EnterClosed is attached so that a view
    // that is still shown gets its OnClosed and UiClosed.
    machine.AnyState().AddTransition(State::Unloaded, StateTrigger::Unload, {this, &UiPresenter::EnterClosed});
    machine.Finalize(State::Loaded);
}

void UiPresenter::ExecuteStateTrigger(StateTrigger trigger)
{
    if (_stateMachine->IsFinalized())
        _stateMachine->ExecuteTrigger(trigger);
}

UiPresenter::State UiPresenter::CurrentState() const
{
    return _stateMachine->CurrentState();
}

bool UiPresenter::Interactable() const
{
    return _canvasGroup->Interactable();
}

void UiPresenter::SetInteractable(bool interactable)
{
    _canvasGroup->SetInteractable(interactable);
}

bool UiPresenter::Visible() const
{
    return _canvas->IsEnabled();
}

void UiPresenter::SetVisible(bool visible)
{
    _canvas->SetEnabled(visible);
}

float UiPresenter::Alpha() const
{
    return _canvasGroup->Alpha();
}

void UiPresenter::SetAlpha(float alpha)
{
    _canvasGroup->SetAlpha(alpha);
}

void UiPresenter::EnterLoaded()
{
    _canvas = &Object().GetOrAddComponent<Canvas>();
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    _animation = Object().GetComponent<IUiPresenterAnimation>();
    // Collected once, inactive ones included. A sub-presenter that is added later gets no hooks.
    for (SubPresenter* subPresenter : Object().GetComponentsInChildren<SubPresenter>(Inactive::Include))
        _subPresenters.emplace_back(subPresenter);

    OnLoaded();
    NotifySubPresenters(&SubPresenter::OnLoaded);
    UiLoaded.Emit(*_uiDefinition);
}

void UiPresenter::EnterOpening()
{
    // Goes out first, so listeners run before the object is activated here and before OnOpening.
    UiOpened.Emit(*_uiDefinition);
    // Input stays off until EnterOpened turns it on again.
    SetInteractable(false);
    Object().SetActive(true);
    // Undoes a SetVisible(false) from an earlier showing.
    SetVisible(true);
    NotifySubPresenters(&SubPresenter::OnOpening);
    OnOpening();

    if (_animation)
        _animation->PlayOpenAnimation({this, &UiPresenter::CompleteOpening});
    else
        CompleteOpening();
}

void UiPresenter::EnterOpened()
{
    SetInteractable(true);
    OnOpened();
    NotifySubPresenters(&SubPresenter::OnOpened);
}

void UiPresenter::EnterClosing()
{
    SetInteractable(false);
    NotifySubPresenters(&SubPresenter::OnClosing);
    OnClosing();

    if (_animation)
        _animation->PlayCloseAnimation({this, &UiPresenter::CompleteClosing});
    else
        CompleteClosing();
}

void UiPresenter::EnterOpenWhileClosing()
{
    // Finishes the running close at once, without waiting for its animation, and then opens
    // afresh. The view passes through Closed into Opening, so OnClosed and UiClosed come before
    // the new OnOpening.
    CompleteClosing();
    ExecuteStateTrigger(StateTrigger::Open);
}

void UiPresenter::EnterClosed()
{
    // An active object marks a showing that has not been reported closed yet. Unloading from
    // Closed stops here, and OnClosed doesn't run a second time.
    if (!Object().IsActiveSelf())
        return;

    Object().SetActive(false);
    OnClosed();
    NotifySubPresenters(&SubPresenter::OnClosed);
    UiClosed.Emit(*_uiDefinition, *this);
}

void UiPresenter::EnterUnloaded()
{
    // Listeners go before the unload hooks run, so a signal emitted from those hooks reaches
    // nobody.
    UiLoaded.Clear();
    UiOpened.Clear();
    UiClosed.Clear();
    NotifySubPresenters(&SubPresenter::OnUnloaded);
    OnUnloaded();
}

// Sub-presenters hear of opening, closing and unloading before the presenter's own hook runs, and
// of loaded, opened and closed after it. Destroyed ones are skipped.
void UiPresenter::NotifySubPresenters(void (SubPresenter::*hook)())
{
    for (const auto& subPresenter : _subPresenters) {
        if (subPresenter)
            (subPresenter.Get()->*hook)();
    }
}

} // namespace Zavrinto::Core
