#pragma once

#include "content/world/Streets.h"
#include "game/world/layout/QuarterSize.h"

namespace Zavrinto::Content {

/// How the quarter scene sets out the quarters of one size. Each building has a block of its own, and the blocks climb
/// the portrait screen in a zigzag that leaves room for a panel under each. The plots are centred on the origin.
struct QuarterStage {
    /// The part of every stage over which the camera roams; narrow, since the widest view already shows all of it.
    static constexpr float RoamingSize = 18;

    static const QuarterStage& Of(Game::QuarterSize size);

    /// From one street to the next.
    float Pitch = 0;
    /// The orthographic size that frames it between the HUD's bars.
    float WidestView = 0;
    /// In slot order.
    std::vector<Engine::Vector2Int> BuildingBlocks;
    /// For the layout's decorations.
    std::vector<Engine::Vector2Int> ParkBlocks;
    /// The background fills these.
    std::vector<Engine::Vector2Int> NeighbourBlocks;

    /// In world space, like all that follows.
    Engine::Rect BlockArea(Engine::Vector2Int block) const;
    /// A building stands in its block's front corner.
    Engine::Vector2 PlotCenter(Engine::Vector2Int block) const;
    bool IsInTown(Engine::Vector2Int block) const;
    /// Around every block of the town, and on from there until they are out of view.
    std::vector<Street> StreetNetwork() const;

private:
    Engine::Vector2 PlotOffset() const;
    /// Where the corner of block (0, 0) is. Whole numbers, so that streets can be compared.
    Engine::Vector2 GridOrigin() const;
};

} // namespace Zavrinto::Content
