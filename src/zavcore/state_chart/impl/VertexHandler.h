#pragma once

#include "zavcore/state_chart/impl/Vertex.h"

#include <boost/describe/enum.hpp>

namespace Zavrinto::Core::Charts {

/// The run-time side of a vertex, which owns it. The base reacts to nothing.
class VertexHandler {
public:
    enum class InnerStates {
        Inactive,
        Entering,
        Finalizing,
        WaitingCompletion,
        Done,
        Aborting,
        Doing,
        Entered,
        Exiting,
        SyncExiting,
        EnteringRelated,
        CompositeDoing,
        Synchronizing
    };
    BOOST_DESCRIBE_NESTED_ENUM(InnerStates, Inactive, Entering, Finalizing, WaitingCompletion, Done, Aborting, Doing,
                               Entered, Exiting, SyncExiting, EnteringRelated, CompositeDoing, Synchronizing)

    /// Null for a Terminate; throws for a DeepHistory.
    static std::unique_ptr<VertexHandler> Create(Vertex& vertex, StateChartHandler& chart);

    VertexHandler(Vertex& subject, StateChartHandler& chart) : _subject(subject), _chart(chart) {}
    virtual ~VertexHandler() = default;

    StateChartHandler& Chart() const { return _chart; }
    InnerStates InnerState() const { return _innerState; }
    bool IsActive() const { return _innerState != InnerStates::Inactive; }
    bool IsComposite() const { return !_subject.Children.empty(); }
    void Reset() { _subject.ResetActivity(); }
    virtual std::string ToString() const;

    bool ExecuteTrigger(const IStateChartEvent& event);
    /// Leaves what a transition from this vertex leaves, and prepares the entry of its target.
    void PrepareTransition(Vertex& target, bool completion);
    void PrepareEntry(Vertex& target);

    virtual Vertex* GetHistory() const { return nullptr; }
    virtual void SetHistory(Vertex* /*state*/) {}
    /// Whether the chart may come to rest with the vertex as it is.
    virtual bool Validate() const { return true; }
    virtual bool CanTrigger(const IStateChartEvent& /*event*/) const { return false; }
    virtual bool CanTrigger() const { return false; }
    virtual bool CanSynchronize() const { return false; }
    /// `local` means that the target lies inside this vertex. False when the vertex stays as it is.
    virtual bool ExecuteTransition(Vertex& /*target*/, bool /*completion*/, bool /*local*/) { return false; }
    virtual void ExecuteInnerEventLeave(bool /*isSubState*/) {}
    virtual void ExecuteInnerEventPrepareEntry(bool /*allowToEnterInitialSubState*/) {}
    virtual void ExecuteInnerEventEnter() {}
    virtual bool ExecuteInnerEventDone() { return false; }
    virtual bool ExecuteInnerEventSynchronize() { return false; }
    virtual bool ExecuteInnerEventSynchronized() { return false; }
    /// Whether it was active.
    virtual bool Stop();
    virtual DoActivityPtr GetDoActivity() { return nullptr; }
    virtual bool IsDoActivityActive() const { return false; }

protected:
    Vertex& _subject;
    StateChartHandler& _chart;
    InnerStates _innerState = InnerStates::Inactive;

private:
    void LeaveAncestorsOutside(const Vertex& target);
};

} // namespace Zavrinto::Core::Charts
