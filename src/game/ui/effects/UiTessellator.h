#pragma once

#include "engine/ui/MeshEffect.h"

namespace Zavrinto::Game {

/// Cuts a graphic's quads into a fine grid, for the effects after it. Each takes the colour of its lower left corner.
class UiTessellator final : public Engine::MeshEffect {
public:
    /// The largest cell.
    float tessellationSizeX = 30;
    float tessellationSizeY = 30;

    void ModifyMesh(Engine::VertexHelper& mesh) override;
};

} // namespace Zavrinto::Game
