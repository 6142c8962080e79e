/*
 * Turns the block coordinates of a quarter scene into world rectangles, building plots and
 * streets. Of picks a fixed stage by size, and the other methods derive their results from its
 * block lists and Pitch. Positions start from GridOrigin, which is worked out from BuildingBlocks
 * at each call, so a change to that list moves the whole stage.
 */
#include "content/world/QuarterStage.h"

#include "content/meshes/WorldArt.h"
#include <algorithm>

namespace Zavrinto::Content {

using namespace Engine;

// The size's numeric value is the index into the table, so the rows have to keep the order of the
// enum.
const QuarterStage& QuarterStage::Of(Game::QuarterSize size)
{
    // A step to -x goes up and left on the screen, and one to +z up and right.
    static const QuarterStage stages[] = {
        {36, 57, {{0, 0}, {0, 1}, {-1, 1}}, {{1, 0}}, {{-1, 2}, {-1, 0}, {1, -1}}},
        {36, 63, {{0, 0}, {0, 1}, {-1, 1}, {-1, 2}}, {{1, 0}, {-2, 2}}, {{-1, 0}, {0, 2}, {1, -1}}},
        {40,
         80,
         {{0, 0}, {-1, 0}, {0, 1}, {-1, 1}, {-2, 1}, {-1, 2}},
         {{1, 0}, {0, -1}, {-2, 2}},
         {{1, -1}, {-3, 2}, {-2, 3}}},
        {42,
         93,
         {{0, 0}, {-1, 0}, {0, 1}, {-1, 1}, {-2, 1}, {-1, 2}, {-2, 2}, {-3, 2}, {-2, 3}},
         {},
         {{1, 0}, {0, -1}, {-3, 3}}},
    };
    return stages[static_cast<int>(size)];
}

Rect QuarterStage::BlockArea(Vector2Int block) const
{
    const Vector2 corner = GridOrigin() + Vector2(block) * Pitch;
    return {corner.x, corner.y, Pitch, Pitch};
}

Vector2 QuarterStage::PlotCenter(Vector2Int block) const
{
    return BlockArea(block).Min() + PlotOffset();
}

bool QuarterStage::IsInTown(Vector2Int block) const
{
    return std::ranges::count(BuildingBlocks, block) + std::ranges::count(ParkBlocks, block) +
               std::ranges::count(NeighbourBlocks, block) >
           0;
}

std::vector<Street> QuarterStage::StreetNetwork() const
{
    constexpr int CountryRoadBlocks = 3;
    std::vector<Street> network;
    for (const auto* blocks : {&BuildingBlocks, &ParkBlocks, &NeighbourBlocks}) {
        for (const Vector2Int& block : *blocks)
            Streets::AddAround(BlockArea(block), network);
    }

    // Counts only the streets it adds. In the first stage (1, 0) to (2, 0) borders a park and is
    // skipped, so the three new ones run from (2, 0) to (5, 0).
    const auto leadOutOfTown = [&](Vector2Int junction, Vector2Int direction) {
        for (int added = 0; added < CountryRoadBlocks; junction += direction) {
            const Vector2Int next = junction + direction;
            // The lower corner comes first, as in Streets::AddAround, since streets are equal only
            // if From and To match in that order.
            const Street street{BlockArea(glm::min(junction, next)).Min(), BlockArea(glm::max(junction, next)).Min()};
            if (std::ranges::count(network, street) > 0)
                continue;
            network.push_back(street);
            ++added;
        }
    };
    leadOutOfTown({1, 0}, {1, 0});
    leadOutOfTown({1, 0}, {0, -1});
    leadOutOfTown(BuildingBlocks.back() + Vector2Int(0, 1), {-1, 0});
    return network;
}

Vector2 QuarterStage::PlotOffset() const
{
    // Highest x and lowest z is the corner lowest on the screen.
    constexpr float Inset = Streets::BlockMargin + PlotSize / 2;
    return {Pitch - Inset, Inset};
}

Vector2 QuarterStage::GridOrigin() const
{
    // Measured across and up the screen, which are the grid's diagonals.
    Vector2Int lowest(std::numeric_limits<int>::max());
    Vector2Int highest(std::numeric_limits<int>::min());
    for (const Vector2Int& block : BuildingBlocks) {
        const Vector2Int onScreen(block.x + block.y, block.y - block.x);
        lowest = glm::min(lowest, onScreen);
        highest = glm::max(highest, onScreen);
    }
    // In the first stage the range is (0, 0) to (1, 2), so the middle is (0.5, 1). Turned back
    // into grid axes and negated, that is (0.25, -0.75) blocks, or (9, -27) at a pitch of 36,
    // before the plot's offset is taken off.
    const Vector2 middle = Vector2(lowest + highest) / 2.0f;
    return glm::round(-Vector2(middle.x - middle.y, middle.x + middle.y) / 2.0f * Pitch - PlotOffset());
}

} // namespace Zavrinto::Content
