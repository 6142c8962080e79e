/*
 * Checks the order in which a draw list returns its calls after sorting. SortedOrder refills one
 * list, sorts it and reads the result back as numbers, so that the test compares plain integers.
 * The list lives as long as the fixture, which lets later calls show whether anything of an
 * earlier filling remains.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "tests/engine/support/TestEngine.h"

#include <cmath>

namespace Engine {
namespace {

class DrawListTest : public Testing::EngineTest {
protected:
    struct Added {
        const Material* Surface;
        int SortingOrder;
        float Distance;
    };

    static MaterialPtr InQueue(int queue)
    {
        MaterialPtr material = Material::Create("Standard");
        material->SetQueue(queue);
        return material;
    }

    /// Each call is told apart by its index count, its place among `added` counted from 1.
    std::vector<int> SortedOrder(const std::vector<Added>& added)
    {
        list.Clear();
        // The calls are sorted but not drawn, so an index count may exceed what the quad holds.
        for (std::size_t index = 0; index < added.size(); ++index)
            list.Add({.Geometry = &Mesh::Quad()->Buffer(),
                      .IndexCount = static_cast<int>(index) + 1,
                      .Surface = added[index].Surface},
                     added[index].SortingOrder, added[index].Distance);
        list.Sort();
        std::vector<int> order;
        for (const DrawList::Entry& entry : list.Entries())
            order.push_back(entry.Call.IndexCount);
        return order;
    }

    DrawList list;
};

TEST_F(DrawListTest, SolidsGoByQueueAndFrontToBackTheRestBySortingOrderQueueAndBackToFrontAndTiesKeepTheirOrder)
{
    const MaterialPtr solid = InQueue(RenderQueue::Geometry);
    const MaterialPtr ground = InQueue(RenderQueue::Geometry - 500);
    const MaterialPtr blended = InQueue(RenderQueue::Transparent);
    const MaterialPtr overlay = InQueue(RenderQueue::Transparent + 500);
    // Comparisons with NaN are false, so comparing it unchanged would break the strict ordering
    // that standard sorts rely on.
    const float nan = std::nanf("");
    const std::vector<Added> added{
        {blended.get(), 0, 5},   // 1
        {solid.get(), 0, 9},     // 2
        {blended.get(), 1, 1},   // 3
        {solid.get(), 0, 2},     // 4
        {solid.get(), 5, nan},   // 5: a solid's sorting order does not count, and no distance counts as 0
        {overlay.get(), 0, 9},   // 6
        {blended.get(), 0, 7},   // 7
        {solid.get(), 0, 2},     // 8: ties with 4
        {blended.get(), 0, 5},   // 9: ties with 1
        {ground.get(), 0, 50},   // 10
        {blended.get(), 0, nan}, // 11
    };
    // Ground leads despite its distance of 50, as its queue is lower; solids follow at 0, 2, 2, 9.
    // Then come the blended ones of sorting order 0 at 7, 5, 5, 0, then 6 for its higher queue,
    // and 3 last for sorting order 1.
    const std::vector<int> expected{10, 5, 4, 8, 2, 7, 1, 9, 11, 6, 3};
    EXPECT_EQ(SortedOrder(added), expected);
    EXPECT_EQ(SortedOrder(added), expected) << "when the list is filled again";

    // Adds the entries in the order just expected, so sorting has to leave places 1 to 11 as they
    // are.
    std::vector<Added> sorted;
    for (const int place : expected)
        sorted.push_back(added[static_cast<std::size_t>(place - 1)]);
    EXPECT_EQ(SortedOrder(sorted), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "sorted already";
    // Two entries after eleven: any left over from the earlier filling would lengthen the result.
    EXPECT_EQ(SortedOrder({added[0], added[1]}), std::vector<int>({2, 1})) << "fewer than before";
}

} // namespace
} // namespace Engine
