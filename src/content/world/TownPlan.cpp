/*
 * Fixes the city map as numbers: which block each quarter takes, where the player's properties lie
 * and where each cell begins. Street lines are summed up from the cell counts of the columns and
 * rows, and block areas and origins follow from those lines. Changing one count therefore shifts
 * everything on the lines after it.
 */
#include "content/world/TownPlan.h"

#include "content/world/Streets.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Content::TownPlan {

using namespace Engine;
using Game::QuarterSize;

namespace {

// The cells of each column and row of blocks. A quarter's block has to match its size.
constexpr std::array<int, BlockCount.x> ColumnCells{3, 3, 3, 2, 2, 3};
// A row of 2 cells is 2 * 20 + 12 = 52 deep, and one of 3 is 72.
constexpr std::array<int, BlockCount.y> RowCells{2, 2, 3, 3, 3};
constexpr int CellsBeyondTown = 3;

/// The middle of the street before this column or row.
float StreetPosition(std::span<const int> cells, int line)
{
    const auto span = [cells](int index) {
        const int count = index >= 0 && index < std::ssize(cells) ? cells[index] : CellsBeyondTown;
        return float(count) * CellSize + 2 * Streets::BlockMargin;
    };
    float position = float(std::min(line, 0)) * span(-1);
    for (int index = 0; index < line; ++index)
        position += span(index);
    return position;
}

Vector2 Junction(Vector2Int lines)
{
    return {StreetPosition(ColumnCells, lines.x), StreetPosition(RowCells, lines.y)};
}

} // namespace

const std::vector<Quarter>& Quarters()
{
    using enum Decoration;
    using enum QuarterSize;
    // Slots and decorations together have to fill the cells that CellsOf gives: S2X2 has 3 * 2 =
    // 6, here 4 slots and 2 decorations.
    static const std::vector<Quarter> quarters{
        {"quarter.test_01", COMMERCIAL_QUARTER, S1X2, 3, {3, 0}, {Fountain}},
        {"quarter.test_02", COMMERCIAL_QUARTER, S2X2, 4, {2, 0}, {Playground, Orchard}},
        {"quarter.test_03", BUSINESS_QUARTER, S1X2, 3, {3, 1}, {Garden}},
        {"quarter.test_04", ENTERTAINMENT_QUARTER, S1X2, 3, {4, 1}, {Market}},
        {"quarter.test_05", COMMERCIAL_QUARTER, S2X3, 6, {2, 2}, {Pond, Playground, Grove}},
        {"quarter.test_06", BUSINESS_QUARTER, S2X2, 4, {2, 1}, {Fountain, Pines}},
        {"quarter.test_07", ENTERTAINMENT_QUARTER, S2X2, 4, {1, 1}, {Market, Palms}},
        {"quarter.test_08", COMMERCIAL_QUARTER, S3X3, 8, {1, 2}, {Fountain}},
        {"quarter.test_09", BUSINESS_QUARTER, S2X3, 6, {2, 3}, {Garden, Fountain, Townhouse}},
        {"quarter.test_10", ENTERTAINMENT_QUARTER, S2X3, 6, {1, 3}, {Playground, Market, Windmill}},
        {"quarter.test_11", COMMERCIAL_QUARTER, S3X3, 9, {0, 2}, {}},
        {"quarter.test_12", BUSINESS_QUARTER, S3X3, 9, {0, 3}, {}},
        {"quarter.test_13", ENTERTAINMENT_QUARTER, S3X3, 9, {1, 4}, {}},
        {"quarter.test_14", COMMERCIAL_QUARTER, S3X3, 9, {0, 4}, {}},
    };
    return quarters;
}

Rect PropertiesArea()
{
    constexpr float Margin = 30;
    // With the beach's origin at (326, -46) and the home block ending at (392, 52), the area
    // starts at (296, -76) and measures 126 by 158.
    const Vector2 min = Beach().Origin - Margin;
    const Vector2 size = BlockArea(HomeBlock).Max() + Margin - min;
    return {min.x, min.y, size.x, size.y};
}

const Property& Home()
{
    // The villa, its garden, the garage, the car and the pool.
    static const Property home{
        "property.player_home", BlockOrigin(HomeBlock), {{4, 14}, {0}, {3}, {1, 8}, {2}}, {Decoration::Orchard}};
    return home;
}

const Property& Beach()
{
    // The lounge, the court, the pier, two boats and the wheel. The first row of cells lies in the water.
    static const Property beach{
        "property.beach",
        BlockOrigin(HomeBlock) - Vector2(0, 52),
        {{4}, {5}, {1, 12, true, {0, 1}}, {0, 9, true, {0, -5}}, {2, 7, true, {0, -5}}, {3, 17}},
        {}};
    return beach;
}

Vector2Int CellsOf(QuarterSize size)
{
    switch (size) {
    case QuarterSize::S1X2: return {2, 2};
    case QuarterSize::S2X2: return {3, 2};
    // S2X3 and S3X3 take up the same cells; they differ in how many of them are slots.
    default: return {3, 3};
    }
}

Rect BlockArea(Vector2Int block)
{
    return Rect::FromMinMax(Junction(block), Junction(block + 1));
}

Vector2 BlockOrigin(Vector2Int block)
{
    return Junction(block) + Streets::BlockMargin;
}

Vector2 CellCorner(Vector2Int cells, int index)
{
    return Vector2(index % cells.x, index / cells.x) * CellSize;
}

Vector2 QuarterCellCorner(QuarterSize size, int index)
{
    const Vector2Int cells = CellsOf(size);
    // Rows are counted down from the highest z. For S2X2, index 0 is at (0, 20) and index 4, the
    // first after its four slots, at (20, 0).
    return Vector2(index % cells.x, cells.y - 1 - index / cells.x) * CellSize;
}

} // namespace Zavrinto::Content::TownPlan
