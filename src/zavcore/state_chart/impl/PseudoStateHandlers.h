#pragma once

#include "zavcore/state_chart/impl/VertexHandler.h"

namespace Zavrinto::Core::Charts {

/// Runs an Initial, a Choice or a Junction: entered in one step, and left by the completion step that follows.
class PseudoStateHandler : public VertexHandler {
public:
    using VertexHandler::VertexHandler;

    std::string ToString() const override;
    bool Validate() const override { return !IsActive(); }
    bool CanTrigger(const IStateChartEvent& event) const override;
    bool CanTrigger() const override { return _innerState == InnerStates::WaitingCompletion; }
    bool ExecuteTransition(Vertex& target, bool completion, bool local) override;
    void ExecuteInnerEventPrepareEntry(bool allowToEnterInitialSubState) override;
    void ExecuteInnerEventEnter() override;
};

class ShallowHistoryHandler final : public PseudoStateHandler {
public:
    using PseudoStateHandler::PseudoStateHandler;

    std::string ToString() const override;
};

/// Waits until every source waits for it, then leaves them and enters its targets in one step.
class ForkJoinHandler final : public VertexHandler {
public:
    using VertexHandler::VertexHandler;

    std::string ToString() const override;
    bool CanSynchronize() const override;
    void ExecuteInnerEventLeave(bool isSubState) override;
    void ExecuteInnerEventPrepareEntry(bool allowToEnterInitialSubState) override;
    bool ExecuteInnerEventSynchronize() override;

private:
    bool IsAbondonded() const;
    void Synchronize();
};

/// Completes the enclosing state, or the chart. It is active only while it is being entered.
class FinalHandler final : public VertexHandler {
public:
    using VertexHandler::VertexHandler;

    std::string ToString() const override;
    void ExecuteInnerEventPrepareEntry(bool allowToEnterInitialSubState) override;
    void ExecuteInnerEventEnter() override;
};

} // namespace Zavrinto::Core::Charts
