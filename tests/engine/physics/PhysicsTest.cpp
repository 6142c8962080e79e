/*
 * Checks ray casts against boxes and terrain, both across the whole scene and on a single
 * collider. Boxes are one unit wide unless scaled, so a hit lies half a unit before the centre.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/support/TestEngine.h"

namespace Engine {
namespace {

class PhysicsTest : public Testing::EngineTest {
protected:
    static BoxCollider& BoxAt(Vector3 position)
    {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition(position);
        return object.AddComponent<BoxCollider>();
    }

    // The direction has length 2 on purpose: distances must come out in world units, not in
    // multiples of it.
    const Ray alongZ{{0, 0, 0}, {0, 0, 2}};
};

TEST_F(PhysicsTest, FindsTheNearestEnabledColliderOnTheAskedLayers)
{
    // Created before the nearer box, so the order of hits cannot come from the order of creation.
    BoxCollider& far = BoxAt({0, 0, 10});
    BoxCollider& near = BoxAt({0, 0, 5});
    BoxAt({0, 0, 2}).Object().SetLayer(Layers::IgnoreRaycast);
    // The ray starts inside this box, which does not count as a hit. The next lies behind the ray,
    // and the last spans x from 0.5 to 1.5 and is passed by.
    BoxAt({0, 0, 0});
    BoxAt({0, 0, -3});
    BoxAt({1, 0, 3});

    const auto hits = Physics::RaycastAll(alongZ);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Target.Get(), &near);
    EXPECT_EQ(hits[0].Point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hits[0].Normal, Vector3(0, 0, -1));
    EXPECT_EQ(Physics::Raycast(alongZ, UnlimitedDistance, Layers::Everything).value().Distance, 1.5f);
    // The nearest face is at 4.5, beyond the limit of 4.
    EXPECT_FALSE(Physics::Raycast(alongZ, 4));

    near.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(alongZ).value().Target.Get(), &far);
    far.Object().DestroyImmediate();
    EXPECT_FALSE(Physics::Raycast(alongZ));
}

TEST_F(PhysicsTest, ABoxTurnsAndScalesWithItsObject)
{
    BoxCollider& box = BoxAt({0, 0, 10});
    box.Object().SetRotation(Euler(0, 90, 0));
    box.Object().SetLocalScale({6, 1, 1});

    const RaycastHit hit = box.Raycast(alongZ).value();
    // The quarter turn lays the side of length 6 along z, so the face is at 10 - 3.
    EXPECT_NEAR(hit.Distance, 7, 1e-4);
    EXPECT_NEAR(hit.Normal.z, -1, 1e-4);
    EXPECT_NEAR(box.WorldBounds().Size.z, 6, 1e-4);

    box.Object().SetLocalScale(Vector3(0));
    // A box scaled to nothing must give a miss rather than a result from dividing by zero.
    EXPECT_FALSE(box.Raycast(alongZ));
}

TEST_F(PhysicsTest, ATerrainIsHitAtItsInterpolatedHeight)
{
    // Two by two heights that rise along x from 0 to 10 over a width of 10, a slope of 45 degrees.
    const auto slope = std::make_shared<TerrainData>(Vector3(10, 10, 20), 2, std::vector<float>{0, 1, 0, 1});
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetPosition({100, 1, 0});
    ground.AddComponent<TerrainCollider>(slope);

    const RaycastHit fromAbove = Physics::Raycast({{103, 100, 5}, -Axis::Up}).value();
    // At x = 103 the ground is 3 of 10 units along, so its height is 3, plus 1 for the object's
    // position.
    EXPECT_NEAR(fromAbove.Point.y, 4, 1e-3);
    EXPECT_NEAR(glm::dot(fromAbove.Normal, Normalized(Vector3(-1, 1, 0))), 1, 1e-4);
    // A level ray at y = 7 meets the slope where its own height is 6, at 100 + 6.
    EXPECT_NEAR(Physics::Raycast({{90, 7, 5}, Axis::Right}).value().Point.x, 106, 1e-3);
    // The terrain ends at x = 110.
    EXPECT_FALSE(Physics::Raycast({{111, 100, 5}, -Axis::Up}));
    // A resolution of 2 needs four heights, not three.
    EXPECT_THROW(TerrainData({1, 1, 1}, 2, {0, 0, 0}), std::invalid_argument);
}

} // namespace
} // namespace Engine
