/*
 * Two layout helpers are checked with small figures whose results can be worked out by hand. One
 * reassigns targets among points so that they travel less; the other joins rectangles into an
 * outline and lets circles settle inside it. For the packer, rectangles come first, then
 * ComputeOutline, then the circles, then Solve.
 */
#include "game/world/geometry/CircleBinPackingPhysics.h"
#include "game/world/geometry/PointGroupDistanceMinimizer.h"
#include "tests/engine/support/TestEngine.h"

namespace Zavrinto::Game {
namespace {

using Engine::Vector2;
using CirclePacking = Testing::EngineTest;

TEST(PointGroups, CrossedTargetsAreSwappedFromFourPointsOn)
{
    PointGroupDistanceMinimizer<char> minimizer;
    minimizer.AddPoint('a', {0, 0}, {9, 1});
    minimizer.AddPoint('b', {9, 0}, {0, 1});
    minimizer.AddPoint('c', {0, 50}, {9, 51});
    // With three points, a keeps its own target although the one of b is nearer. The fourth point
    // brings the swap: a and b then travel 1 each instead of about 9.06.
    EXPECT_EQ(minimizer.Solve().at('a'), Vector2(9, 1));

    minimizer.AddPoint('d', {9, 50}, {0, 51});
    const auto targets = minimizer.Solve();
    EXPECT_EQ(targets.at('a'), Vector2(0, 1));
    EXPECT_EQ(targets.at('d'), Vector2(9, 51));
}

TEST_F(CirclePacking, TheOutlineLeavesOutWhatRectanglesShare)
{
    // The expected perimeter is that of both rectangles less twice the shared stretch: the first
    // pair gives 6 + 4 - 2 = 8. Pieces on one line are not joined, so the second pair, a plain 3
    // by 1 box, still has 6 edges.
    const std::tuple<Vector2, Vector2, std::size_t, float> neighbours[] = {
        {{0, 1}, {1, 2}, 8, 8}, {{2, 0}, {3, 1}, 6, 8}, {{1, 1}, {3, 2}, 8, 10}, {{-1, 1}, {3, 2}, 8, 12}};
    for (const auto& [min, max, edges, perimeter] : neighbours) {
        Packing::Outline outline;
        outline.AddRectangle({0, 0}, {2, 1});
        outline.AddRectangle(min, max);
        outline.ComputeOutline();
        const auto ends = outline.GetOuterEdges();
        // Edges come as a flat list of end points, two for each edge.
        float length = 0;
        for (std::size_t i = 0; i < ends.size(); i += 2)
            length += glm::distance(ends[i], ends[i + 1]);
        EXPECT_EQ(ends.size(), 2 * edges);
        EXPECT_EQ(length, perimeter);
        // This one covers part of the first rectangle, from x = 1 to 2, and has to be refused; the
        // pairs above only touch.
        EXPECT_THROW(outline.AddRectangle({1, 0}, {4, 0.5f}), std::invalid_argument);
    }
}

TEST_F(CirclePacking, APileSpreadsInsideTheAreaWithTheHeaviestLowest)
{
    Packing::CircleBinPackingPhysics<int> packer;
    packer.AddRectangle({0, 0}, {10, 4});
    packer.AddRectangle({0, 4}, {4, 10});
    packer.ComputeOutline();
    // All six start on the same spot outside the L-shaped area, so Solve has to bring them in and
    // push them apart. Number 3 weighs 9, the rest 1.
    for (int i = 0; i < 6; ++i)
        packer.AddCircle({20, 20}, 1, i == 3 ? 9 : 1, i);
    // A circle whose centre is not a number must be dropped, which leaves six.
    packer.AddCircle({NAN, 0}, 1, 1, -1);
    packer.Solve({0, -1});

    const auto& circles = packer.GetInsertedCircles();
    ASSERT_EQ(circles.size(), 6u);
    const float heavyHeight = std::ranges::find(circles, 3, &Packing::Circle<int>::Data)->Center.y;
    for (const auto& circle : circles) {
        // The circles have radius 1, so 0.95 allows them to sink 0.05 into the boundary.
        EXPECT_FALSE(packer.Outline().IsCircleIntersectingWithBoundary({circle.Center, 0.95f})) << circle.ToString();
        // The count is 1 because each circle is also compared with itself. Overlaps of up to 0.1
        // with others are tolerated.
        EXPECT_EQ(
            std::ranges::count_if(circles, [&](const auto& other) { return circle.IsIntersecting(other, -0.1f); }), 1);
        EXPECT_LE(heavyHeight, circle.Center.y + 0.1f);
    }
}

} // namespace
} // namespace Zavrinto::Game
