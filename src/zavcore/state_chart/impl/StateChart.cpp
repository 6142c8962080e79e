/*
 * Builds a chart by running the caller's description once, then passes each call on to the
 * handler.
 */
#include "zavcore/state_chart/impl/StateChart.h"

#include "zavcore/state_chart/impl/StateChartEditor.h"

namespace Zavrinto::Core::Charts {

StateChart::StateChart(std::string name, const StateChartEditDelegate& editDelegate) : _handler(*this)
{
    StateChartEditor editor(std::move(name), "", *this, nullptr);
    editDelegate(editor);

    // Closed only after the delegate has added everything; the vertex list is a copy taken at that
    // point.
    Structure& structure = _handler.GetStructure();
    structure.EndEditing();
    _vertices.assign(structure.Vertices().begin(), structure.Vertices().end());
}

void StateChart::Start()
{
    // A listener may drop the last pointer to the chart, and the handler is a member of it. The
    // chart must be owned by a shared_ptr, or this throws.
    const auto keepAlive = shared_from_this();
    _handler.Start(nullptr);
}

void StateChart::Start(std::recursive_mutex& lockTarget)
{
    const auto keepAlive = shared_from_this();
    _handler.Start(&lockTarget);
}

void StateChart::Trigger(const IStateChartEvent& event)
{
    const auto keepAlive = shared_from_this();
    _handler.Trigger(event);
}

void StateChart::Stop()
{
    const auto keepAlive = shared_from_this();
    _handler.Stop();
}

} // namespace Zavrinto::Core::Charts
