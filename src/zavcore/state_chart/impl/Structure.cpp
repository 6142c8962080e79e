#include "zavcore/state_chart/impl/Structure.h"

#include "zavcore/state_chart/StateChartFactory.h"
#include "zavcore/state_chart/impl/VertexHandler.h"

namespace Zavrinto::Core::Charts {

void Structure::Register(std::unique_ptr<Vertex> vertex)
{
    Vertex& added = *_owned.emplace_back(std::move(vertex));
    added.Id = _nextVertexId++;
    added.Handler = VertexHandler::Create(added, _handler);
    _vertices.push_back(&added);
}

void Structure::SetMainInitial(Vertex& initial)
{
    if (_mainInitial)
        throw StateChartException("Duplicated inital vertex");
    _mainInitial = &initial;
}

void Structure::EndEditing()
{
    for (Vertex* vertex : _vertices)
        vertex->EndEditing();
    std::erase_if(_vertices, [](const Vertex* vertex) { return vertex->Type == VertexType::Terminate; });
    for (Vertex* vertex : _vertices)
        vertex->Compile();
}

} // namespace Zavrinto::Core::Charts
