#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "zavcore/ui/IUiData.h"
#include "zavcore/ui/IUiDefinition.h"

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Zavrinto::Core {

class IUiPresenterAnimation;
class SubPresenter;
template <class TState, class TTrigger>
class FiniteStateMachine;

/// Base of every screen: the component on the root of a view's template, driven by the layer that shows it.
/// It gets a canvas and a canvas group where the template has none.
///
/// OnLoaded runs once. Each open runs OnOpening and, when the open animation has ended, OnOpened. The data arrives
/// after the animation has started, so *after* OnOpened where there is none. A close runs OnClosing, the close
/// animation and OnClosed; unloading a shown presenter runs only OnClosed before OnUnloaded.
class UiPresenter : public Engine::Component {
public:
    enum class State { Loaded, Opening, Opened, Closing, OpenWhileClosing, Closed, Unloaded };
    enum class StateTrigger { Open, OpeningComplete, Close, ClosingComplete, Unload };

    UiPresenter();
    ~UiPresenter() override;

    /// Once, by the layer.
    void Init(const IUiDefinition& view);
    /// Ignored before Init, and where the present state has no use for the trigger.
    void ExecuteStateTrigger(StateTrigger trigger);
    void Close() { ExecuteStateTrigger(StateTrigger::Close); }
    /// The layer calls this right after every Open trigger.
    virtual void SetInitialData(const UiDataPtr& /*data*/) {}

    /// Null before Init.
    const IUiDefinition* UiDefinition() const { return _uiDefinition; }
    void SetUiDefinition(const IUiDefinition& view) { _uiDefinition = &view; }
    /// Throws before Init.
    State CurrentState() const;

    bool Interactable() const;
    void SetInteractable(bool interactable);
    bool Visible() const;
    void SetVisible(bool visible);
    float Alpha() const;
    void SetAlpha(float alpha);

    Engine::Signal<const IUiDefinition&> UiLoaded;
    Engine::Signal<const IUiDefinition&> UiOpened;
    Engine::Signal<const IUiDefinition&, UiPresenter&> UiClosed;

protected:
    virtual void OnLoaded() {}
    virtual void OnOpening() {}
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnUnloaded() {}

private:
    void EnterLoaded();
    void EnterOpening();
    void EnterOpened();
    void EnterClosing();
    void EnterOpenWhileClosing();
    void EnterClosed();
    void EnterUnloaded();
    void CompleteOpening() { ExecuteStateTrigger(StateTrigger::OpeningComplete); }
    void CompleteClosing() { ExecuteStateTrigger(StateTrigger::ClosingComplete); }
    void NotifySubPresenters(void (SubPresenter::*hook)());

    const IUiDefinition* _uiDefinition = nullptr;
    std::unique_ptr<FiniteStateMachine<State, StateTrigger>> _stateMachine;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<IUiPresenterAnimation> _animation;
    std::vector<Engine::Handle<SubPresenter>> _subPresenters;
};

/// A presenter that is opened with a record of type T: read it as `UiData().Field` from OnSetInitialData on.
template <class T, class Base = UiPresenter>
class TypedUiPresenter : public Base {
public:
    /// Throws for a record of another type. Without a record the previous one stays.
    void SetInitialData(const UiDataPtr& data) override
    {
        if (data)
            _uiData = data.Cast<T>();
        OnSetInitialData();
    }

    bool HasUiData() const { return bool(_uiData); }
    /// Throws until an open has brought a record.
    T& UiData() const { return Engine::Require(_uiData, "The presenter's data record"); }
    /// To pass the record on, or to keep it alive across a call that may open this view again.
    const std::shared_ptr<T>& SharedUiData() const { return _uiData; }

protected:
    /// On every open, also on one that finds the view shown already.
    virtual void OnSetInitialData() {}

private:
    std::shared_ptr<T> _uiData;
};

} // namespace Zavrinto::Core
