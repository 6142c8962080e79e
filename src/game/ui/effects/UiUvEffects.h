#pragma once

#include "engine/ui/MeshEffect.h"

namespace Zavrinto::Game {

/// Spans the second texture coordinates over the whole mesh, from `min` at its top left to `max` at its bottom right.
class UiCreateUV1 final : public Engine::MeshEffect {
public:
    Engine::Vector2 min{0, 0};
    Engine::Vector2 max{1, 1};

    void ModifyMesh(Engine::VertexHelper& mesh) override;
};

/// Stretches a part of the picture, given in fractions, over the whole graphic.
class UiUvModifier final : public Engine::MeshEffect {
public:
    Engine::Vector2 min{0, 0};
    Engine::Vector2 max{1, 1};
    bool swapAxes = false;

    /// Shows after SetDirty.
    void SetUvRect(const Engine::Rect& part);
    void SetDirty() const { SetVerticesDirty(); }
    void ModifyMesh(Engine::VertexHelper& mesh) override;
};

} // namespace Zavrinto::Game
