#pragma once

#include "zavcore/state_chart/impl/Vertex.h"

namespace Zavrinto::Core::Charts {

/// Owns a chart's vertices. It does not change once editing has ended.
class Structure {
public:
    explicit Structure(StateChartHandler& handler) : _handler(handler) {}

    /// Gives the vertex its id and its handler.
    void Register(std::unique_ptr<Vertex> vertex);
    void SetMainInitial(Vertex& initial);
    /// Validates every vertex, and readies the chart for running.
    void EndEditing();

    /// In the order they were added, and in the end without the Terminate vertices.
    const std::vector<Vertex*>& Vertices() const { return _vertices; }
    Vertex* MainInitial() const { return _mainInitial; }

private:
    StateChartHandler& _handler;
    std::vector<std::unique_ptr<Vertex>> _owned;
    std::vector<Vertex*> _vertices;
    int _nextVertexId = 0;
    Vertex* _mainInitial = nullptr;
};

} // namespace Zavrinto::Core::Charts
