#pragma once

#include "engine/math/Numbers.h"
#include "engine/ui/VertexHelper.h"

#include <limits>

namespace Zavrinto::Game {

/// The box around the positions, or the texture coordinates, of a mesh's vertices.
struct MeshExtent {
    Engine::Vector2 Min{std::numeric_limits<float>::max()};
    Engine::Vector2 Max{std::numeric_limits<float>::lowest()};

    template <class Attribute>
    static MeshExtent Of(const Engine::VertexHelper& mesh, Attribute Engine::UiVertex::* attribute)
    {
        MeshExtent extent;
        for (const Engine::UiVertex& vertex : mesh.Vertices()) {
            extent.Min = glm::min(extent.Min, Engine::Vector2(vertex.*attribute));
            extent.Max = glm::max(extent.Max, Engine::Vector2(vertex.*attribute));
        }
        return extent;
    }

    /// From 0 at the minimum to 1 at the maximum; 0 along an axis on which the box is flat.
    Engine::Vector2 FractionOf(Engine::Vector2 point) const
    {
        return {Engine::InverseLerp(Min.x, Max.x, point.x), Engine::InverseLerp(Min.y, Max.y, point.y)};
    }
};

} // namespace Zavrinto::Game
