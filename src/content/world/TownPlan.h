#pragma once

#include "content/meshes/WorldArt.h"
#include "game/design/DesignFwd.h"
#include "game/world/layout/QuarterSize.h"
#include <span>

/// Where everything is on the city map: a grid of blocks between streets, with the sea along its -z edge.

namespace Zavrinto::Content::TownPlan {

/// The side of a building's cell on the map.
inline constexpr float CellSize = 20;
inline constexpr Engine::Vector2Int BlockCount{6, 5};

struct Quarter {
    std::string Id;
    QuarterCategoryEnumDTO Category{};
    Game::QuarterSize Size{};
    int SlotCount = 0;
    Engine::Vector2Int Block;
    /// One for each cell that has no slot.
    std::vector<Decoration> Decorations;
};

struct Property {
    /// How a structure's preview is framed, and where on its cell it stands.
    struct Slot {
        int Cell = 0;
        float PreviewSize = 12;
        bool OnWater = false;
        Engine::Vector2 Offset{0, 0};
    };

    std::string Id;
    /// Its corner on the map.
    Engine::Vector2 Origin;
    std::vector<Slot> Slots;
    /// For the last cells, which have no slot.
    std::vector<Decoration> Decorations;
};

/// In the order in which they are unlocked.
const std::vector<Quarter>& Quarters();
const Property& Home();
const Property& Beach();

inline constexpr Engine::Vector2Int HomeBlock{5, 0};
inline constexpr Engine::Vector2Int PropertyCells{3, 2};

/// Along x and z.
Engine::Vector2Int CellsOf(Game::QuarterSize size);
/// Also for blocks beyond the town.
Engine::Rect BlockArea(Engine::Vector2Int block);
/// The home, the beach and their surroundings.
Engine::Rect PropertiesArea();
/// The corner of a block's cells.
Engine::Vector2 BlockOrigin(Engine::Vector2Int block);
/// From the group's corner. Cells are counted along x, beginning with the row nearest to the sea.
Engine::Vector2 CellCorner(Engine::Vector2Int cells, int index);
/// A quarter's slots fill its cells from the back, which leaves the front to its low decorations.
Engine::Vector2 QuarterCellCorner(Game::QuarterSize size, int index);

} // namespace Zavrinto::Content::TownPlan
