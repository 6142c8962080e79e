#pragma once

#include "zavcore/state_chart/IStateChartEditor.h"

#include <mutex>

namespace Zavrinto::Core {

class StateChartHandler;

class IStateChartVertex {
public:
    virtual ~IStateChartVertex() = default;

    /// Empty when it was given none.
    virtual const std::string& Name() const = 0;
    /// How often it was entered since the chart's last start.
    virtual int ActivityMeter() const = 0;
};

struct StateChartEventArgs {
    IStateChart* Target;
};

struct StateChartEditorEventArgs {
    IStateChartStateEditor* Target;
};

/// A hierarchical state chart. One step runs the effects of internal transitions, the exit actions, the effects of the
/// transitions taken, the entry actions and the do-activities, in this order. Its owner may drop it from any of them.
class IStateChart {
public:
    virtual ~IStateChart() = default;

    /// Ignored while it runs. A chart that has ended can be started again.
    virtual void Start() = 0;
    /// `lockTarget` is held, from now on, whenever an event is offered to the vertices.
    virtual void Start(std::recursive_mutex& lockTarget) = 0;
    /// An event that no active state takes is dropped. From an action under another Trigger this throws; from an action
    /// under Start or a completed do-activity, the event waits until that has ended.
    virtual void Trigger(const IStateChartEvent& event) = 0;
    /// Aborts the do-activities, but runs no exit action.
    virtual void Stop() = 0;

    virtual const std::vector<IStateChartVertex*>& Vertices() const = 0;
    virtual StateChartHandler& Handler() = 0;
    /// The chart only keeps these two for its owner; it writes no log.
    virtual int LogLevel() const = 0;
    virtual void SetLogLevel(int level) = 0;
    virtual const std::string& LogCategory() const = 0;
    virtual void SetLogCategory(std::string category) = 0;

    Engine::Signal<IStateChart&, StateChartEditorEventArgs> StateEntryEvent;
    Engine::Signal<IStateChart&, StateChartEditorEventArgs> StateExitEvent;
    Engine::Signal<IStateChart&, StateChartEventArgs> FinishEvent;
    Engine::Signal<IStateChart&, StateChartEventArgs> StopEvent;
    Engine::Signal<IStateChart&, StateChartEventArgs> TerminateEvent;
};

using StateChartPtr = std::shared_ptr<IStateChart>;

} // namespace Zavrinto::Core
