#pragma once

#include "zavcore/state_chart/IStateChart.h"
#include "zavcore/state_chart/impl/Transition.h"

namespace Zavrinto::Core::Charts {

class VertexHandler;

enum class VertexType { State, Initial, Final, DeepHistory, ShallowHistory, Terminate, Choice, Fork, Join, Junction };

/// A node of a chart's structure. What changes while the chart runs is in its handler.
class Vertex : public virtual IStateChartVertexEditor, public IStateChartVertex {
public:
    Vertex(VertexType type, Vertex* parent);
    ~Vertex() override;

    IStateChartTransitionEditor& Transition() override;
    const std::string& Name() const override { return _name; }
    int ActivityMeter() const override { return _activityMeter; }

    void SetNames(std::string stateChartName, std::string nestingName, std::string name);
    std::string ToString() const;
    void CountActivity() { ++_activityMeter; }
    void ResetActivity() { _activityMeter = 0; }
    bool IsInside(const Vertex& other) const;
    bool IsForkOrJoin() const { return Type == VertexType::Fork || Type == VertexType::Join; }

    /// Throws when the vertex is described wrongly.
    virtual void EndEditing() {}
    virtual void Compile() {}
    /// Fires the first transition that takes the event.
    virtual bool ExecuteTrigger(const IStateChartEvent& event);
    virtual void ExecuteSynchronize() {}

    const VertexType Type;
    int Id = 0;
    Vertex* const Parent;
    std::vector<Vertex*> Children;
    /// The innermost first.
    std::vector<Vertex*> Ancestors;
    std::vector<Vertex*> Descendants;
    /// Of a state: the Initial of its nested chart.
    Vertex* InitialState = nullptr;
    /// Of a fork or a join: the sources of the incoming transitions.
    std::vector<Vertex*> SyncStates;
    std::vector<std::unique_ptr<Charts::Transition>> Transitions;
    std::vector<Charts::Transition*> IncomingTransitions;
    /// Null for a Terminate.
    std::unique_ptr<VertexHandler> Handler;

protected:
    enum class Guard { Forbidden, Required };

    Charts::Transition& AddTransition();
    void RequireTransitionCount(std::size_t least, std::size_t most) const;
    /// For a transition that is taken without an event.
    static void ValidateAutomatic(const Charts::Transition& transition, Guard guard);
    static void MakeCompletionTransition(Charts::Transition& transition, Guard guard);

private:
    int _activityMeter = 0;
    std::string _name;
    std::string _nestingName;
    std::string _stateChartName;
};

} // namespace Zavrinto::Core::Charts
