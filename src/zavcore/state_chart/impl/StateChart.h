/*
 * Holds the handler and a list of its vertices in one object, so that they share one lifetime.
 */
#pragma once

#include "zavcore/state_chart/impl/StateChartHandler.h"

namespace Zavrinto::Core::Charts {

/// A built chart. It forwards to its handler, and keeps itself alive while that runs.
class StateChart final : public IStateChart, public std::enable_shared_from_this<StateChart> {
public:
    // Runs `editDelegate` before it returns. Nothing owns the chart yet, so the delegate can not
    // start or trigger it.
    StateChart(std::string name, const StateChartEditDelegate& editDelegate);

    void Start() override;
    // The lock is held while vertices choose their transitions. It must outlive its use by the
    // chart, since a later Start without a lock keeps it.
    void Start(std::recursive_mutex& lockTarget) override;
    void Trigger(const IStateChartEvent& event) override;
    void Stop() override;

    const std::vector<IStateChartVertex*>& Vertices() const override { return _vertices; }
    StateChartHandler& Handler() override { return _handler; }
    int LogLevel() const override { return _handler.LogLevel; }
    void SetLogLevel(int level) override { _handler.LogLevel = level; }
    const std::string& LogCategory() const override { return _handler.LogCategory; }
    void SetLogCategory(std::string category) override { _handler.LogCategory = std::move(category); }

private:
    StateChartHandler _handler;
    // Not owning: the structure inside `_handler` owns the vertices.
    std::vector<IStateChartVertex*> _vertices;
};

} // namespace Zavrinto::Core::Charts
