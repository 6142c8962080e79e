#pragma once

#include "zavcore/state_chart/IStateChartDoActivity.h"
#include "zavcore/state_chart/StateChartEvent.h"

#include <source_location>

namespace Zavrinto::Core {

class IStateChart;
class IStateChartEditor;
class IStateChartVertexEditor;

using StateChartEditDelegate = std::function<void(IStateChartEditor&)>;
/// Whatever it captures must outlive the chart.
using StateChartConditionDelegate = std::function<bool()>;
using StateChartEffectDelegate = Engine::Callback<>;
using StateChartOnEntryDelegate = Engine::Callback<>;
using StateChartOnExitDelegate = Engine::Callback<>;
using StateChartOnAbortDelegate = Engine::Callback<>;
using StateChartDoActivityDelegate = Engine::Callback<DoActivityPtr>;

/// `state.Event(Retry).Condition(...).Effect(...).Target(other)`. Without a target the state is not left.
class IStateChartTransitionEditor {
public:
    virtual ~IStateChartTransitionEditor() = default;

    virtual IStateChartTransitionEditor& Condition(StateChartConditionDelegate condition) = 0;
    virtual IStateChartTransitionEditor& Effect(StateChartEffectDelegate effect) = 0;
    virtual IStateChartTransitionEditor& Target(IStateChartVertexEditor& target) = 0;
};

class IStateChartVertexEditor {
public:
    virtual ~IStateChartVertexEditor() = default;

    /// A transition without an event, taken when the vertex has completed.
    virtual IStateChartTransitionEditor& Transition() = 0;
};

class IStateChartStateEditor : public virtual IStateChartVertexEditor {
public:
    virtual IStateChartTransitionEditor& Event(const IStateChartEvent& event) = 0;
    virtual IStateChartTransitionEditor& Events(const std::vector<StateChartEvent>& events) = 0;
    virtual IStateChartStateEditor& Entry(StateChartOnEntryDelegate action) = 0;
    /// Work that the state waits for before it completes. Not for a state with a nested chart.
    virtual IStateChartStateEditor& Do(StateChartDoActivityDelegate activity) = 0;
    virtual IStateChartStateEditor& Exit(StateChartOnExitDelegate action) = 0;
    /// The editor of the chart inside this state. The file name in `nestingName` shows in diagnostics.
    virtual IStateChartEditor& Nest(const std::string& nestingName = std::source_location::current().file_name()) = 0;

    virtual IStateChart& StateChart() const = 0;
    /// The editor that made this state; null once the chart is built.
    virtual IStateChartEditor* StateChartEditor() const = 0;
};

/// Adds vertices to a chart, or to the chart inside a state. It and the editors that it returns may be used only while
/// the chart is being described. Vertices are offered events, and entered, in the order they were added.
class IStateChartEditor {
public:
    virtual ~IStateChartEditor() = default;

    virtual IStateChartStateEditor& State(std::string name = {}) = 0;
    virtual IStateChartVertexEditor& Initial(std::string name = {}) = 0;
    /// Completes the enclosing state, or at the top level the chart.
    virtual IStateChartVertexEditor& Final(std::string name = {}) = 0;
    virtual IStateChartVertexEditor& Junction(std::string name = {}) = 0;
    /// Enters all its targets, which then run side by side.
    virtual IStateChartVertexEditor& Fork(std::string name = {}) = 0;
    /// Waits until all its sources have completed.
    virtual IStateChartVertexEditor& Join(std::string name = {}) = 0;
    /// Takes its first transition whose conditions hold.
    virtual IStateChartVertexEditor& Choice(std::string name = {}) = 0;
    /// Ends the chart without running exit actions.
    virtual IStateChartVertexEditor& Terminate(std::string name = {}) = 0;
    /// Enters the state that was active last at this level, or else its own target.
    virtual IStateChartVertexEditor& ShallowHistory(std::string name = {}) = 0;
    /// Always throws.
    virtual IStateChartVertexEditor& DeepHistory(std::string name = {}) = 0;

    /// Runs when an event makes the enclosing state leave before this nested chart has finished.
    virtual void OnAbort(StateChartOnAbortDelegate callback) = 0;
    virtual IStateChart& StateChart() const = 0;
};

} // namespace Zavrinto::Core
