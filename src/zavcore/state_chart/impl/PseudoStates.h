#pragma once

#include "zavcore/state_chart/impl/Vertex.h"

namespace Zavrinto::Core::Charts {

/// An Initial or a Junction: it passes straight on to its one target.
class PassThrough final : public Vertex {
public:
    using Vertex::Vertex;

    void EndEditing() override;
};

class Choice final : public Vertex {
public:
    explicit Choice(Vertex* parent) : Vertex(VertexType::Choice, parent) {}

    void EndEditing() override;
    /// Throws when no condition holds.
    bool ExecuteTrigger(const IStateChartEvent& event) override;
};

/// A Fork or a Join. Its transitions are never offered an event; it follows them all when it synchronises.
class ForkJoin final : public Vertex {
public:
    using Vertex::Vertex;

    void EndEditing() override;
    void Compile() override;
    void ExecuteSynchronize() override;
};

class ShallowHistory final : public Vertex {
public:
    explicit ShallowHistory(Vertex* parent) : Vertex(VertexType::ShallowHistory, parent) {}

    void EndEditing() override;
    bool ExecuteTrigger(const IStateChartEvent& event) override;

private:
    Vertex* _defaultHistory = nullptr;
};

} // namespace Zavrinto::Core::Charts
