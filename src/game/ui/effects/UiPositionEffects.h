#pragma once

#include "engine/ui/MeshEffect.h"

namespace Zavrinto::Game {

/// Draws a graphic beside its rectangle, which stays where it is for layout and pointers.
class UiPositionOffset final : public Engine::MeshEffect {
public:
    Engine::Vector3 offset{0, 0, 0};

    void ModifyMesh(Engine::VertexHelper& mesh) override;
};

/// Bends a graphic down around a centre that lies `radius` below its baseline.
class UiVertexBending final : public Engine::MeshEffect {
public:
    float radius = 100;
    /// Radians a unit, for the sine and for the cosine.
    Engine::Vector2 angleScale{0.01f, 0.01f};
    /// Added to x before it becomes an angle.
    float angleOffset = 0;
    Engine::Vector2 offset{0, 0};

    void ModifyMesh(Engine::VertexHelper& mesh) override;
};

} // namespace Zavrinto::Game
