/*
 * Checks the helpers and view components of the city world one by one: slot positions, camera
 * columns and boundaries, tile overlap, grey materials, decoration loading, the upgrade badge, the
 * drag tilt and list scrolling. The layout and geometry tests compare returned values directly,
 * two of them sharing one small layout. The view tests create scene objects, trigger a change and
 * advance time with Step or RunFor before reading the outcome, so the run times must outlast the
 * effects they wait for.
 */
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/city/ICityGroupVO.h"
#include "game/features/quarter/view/QuarterUpgradeNotificationView.h"
#include "game/ui/widgets/ScrollRectExtensions.h"
#include "game/world/DecorationViewFactory.h"
#include "game/world/DraggedItemEffectComponent.h"
#include "game/world/ViewDesaturation.h"
#include "game/world/camera/QuarterCameraBoundary.h"
#include "game/world/layout/CityGroupViewConfiguration.h"
#include "game/world/layout/QuarterHelpers.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Game;

namespace {

using WorldViewsTest = CoreTest;
using Orientation = CityGroupCell::Orientation;

/// One slot, on a cell whose focus size is 6 by 8.
CityGroupViewConfiguration SmallLayout()
{
    auto entity = std::make_shared<BuildingEntity>();
    entity->Slot = BuildingSlotEnumExtensions::FromInt(0);
    // The cell holds its city position (2, 4, 0.5) and size (2, 2), then its focus position (10,
    // 0, 0) and size (6, 8). Cell positions have the height last, while the entity's offset (0, 1,
    // 0) has it in y.
    const CityGroupSizeConfig grid{.FocusSize = {30, 10},
                                   .Cells = {{EntityCellId::B2, {2, 4, 0.5f}, {2, 2}, {10, 0, 0}, {6, 8}}}};
    return {.cityGroupSize = std::make_shared<CityGroupSizeConfig>(grid),
            .Entities = {{EntityCellId::B2, entity, {0, 1, 0}}}};
}

TEST_F(WorldViewsTest, ASlotsPositionSwapsDepthAndHeightAndAddsItsOffset)
{
    const CityGroupViewConfiguration layout = SmallLayout();
    const auto at = [&](CityGroupMode mode, int slot, Orientation orientation) {
        return layout.GetEntityEntrySlotLocalPosition(mode, BuildingSlotEnumExtensions::FromInt(slot), orientation);
    };
    // The city position (2, 4, 0.5) becomes (2, 0.5, 4), and the offset raises it to (2, 1.5, 4),
    // which is the Left result. Center adds half the cell's size to x and z, giving (3, 1.5, 5),
    // and Top adds the full depth of 2, giving z = 6.
    EXPECT_EQ(at(CityGroupMode::City, 0, Orientation::Center), Vector3(3, 1.5f, 5));
    EXPECT_EQ(at(CityGroupMode::City, 0, Orientation::Left), Vector3(2, 1.5f, 4));
    EXPECT_EQ(at(CityGroupMode::City, 0, Orientation::Top), Vector3(2, 1.5f, 6));
    // Focus mode uses the second position and size: 10 plus the width of 6 gives x = 16, and y is
    // only the offset.
    EXPECT_EQ(at(CityGroupMode::Focus, 0, Orientation::Bottom), Vector3(16, 1, 0));
    // Slot 1 has no entity in the layout, so the result is the zero vector rather than an error.
    // An unknown orientation does throw.
    EXPECT_EQ(at(CityGroupMode::Focus, 1, Orientation::Center), Vector3(0));
    EXPECT_THROW(at(CityGroupMode::City, 0, Orientation(7)), std::out_of_range);
}

TEST_F(WorldViewsTest, CameraColumnsFillTheGridsDiagonals)
{
    // The diagonals of a 3 by 3 grid hold 1, 2, 3, 2 and 1 cells, so up to 1, 3, 6, 8 and 9 slots
    // fit in 1 to 5 columns. Four slots thus need a third column and nine a fifth; zero slots
    // still get one, and ten do not fit.
    for (const auto& [slots, columns] : {std::pair{0, 1}, {1, 1}, {3, 2}, {4, 3}, {8, 4}, {9, 5}})
        EXPECT_EQ(QuarterHelpers::GetQuarterCameraColumns(slots), columns);
    EXPECT_THROW(QuarterHelpers::GetQuarterCameraColumns(10), std::out_of_range);
}

TEST_F(WorldViewsTest, RectanglesOnTheCityMapOverlapOnlyWhereTheyShareTiles)
{
    struct Square final : ICityMapObjectRectangle {
        Vector2Int Size() const override { return {3, 3}; }
    } square;
    // The square covers tiles 0 to 2 on both axes. A rectangle starting at 3, or one covering only
    // -2 and -1, merely touches its edge and does not overlap. The one from y = -2 with height 3
    // reaches tile 0 and does.
    for (const auto& [x, y, w, h, overlaps] : {std::tuple{3, 0, 2, 2, false},
                                               {2, 2, 2, 2, true},
                                               {-2, 0, 2, 3, false},
                                               {0, -2, 1, 3, true},
                                               {1, 1, 1, 1, true},
                                               {0, 3, 3, 1, false}})
        EXPECT_EQ(CityMapObjectRectangleExtension::IsOverlapping(square, x, y, w, h), overlaps)
            << x << ", " << y << ", " << w << ", " << h;

    QuarterDefinition wide;
    wide.Width = 3;
    wide.Height = 2;
    // The tile's second coordinate becomes z, and the maximum is the tile plus the size: 4 + 3 = 7
    // and 6 + 2 = 8, with no height.
    const Bounds bounds = QuarterHelpers::GetQuarterBounds(4, 6, wide);
    EXPECT_EQ(bounds.Min(), Vector3(4, 0, 6));
    EXPECT_EQ(bounds.Max(), Vector3(7, 0, 8));
}

TEST_F(WorldViewsTest, TheQuarterBoundaryIsALineWhenWidestAndASquareWhenClosest)
{
    auto& boundary = SceneObject::Create("Boundary").AddComponent<QuarterCameraBoundary>();
    // The two entries differ in both numbers, so the field of view of 70 and the offset's z of 3
    // expected below show that the S1X2 entry was chosen, although it is not the first.
    boundary.quarterBoundsSettings = {{QuarterSize::S2X2, 1, 1}, {QuarterSize::S1X2, 70, 3}};
    ASSERT_TRUE(boundary.UpdateQuarterBoundary({115, 0, 5}, SmallLayout()));
    // Equal x and z make the square, while the zero z on the next line makes the line. The
    // expected values are rounded to three decimals, hence the tolerance.
    EXPECT_LT(glm::distance(boundary.boundaryMaxZoom, Vector3(14.142f, 0, 14.142f)), 0.01f);
    EXPECT_LT(glm::distance(boundary.boundaryMinZoom, Vector3(9.142f, 0, 0)), 0.01f);
    // The x of 84.853 equals (115 + 5) / sqrt(2), the position measured along the diagonal.
    EXPECT_LT(glm::distance(boundary.offsetMinZoom, Vector3(84.853f, 0, 3)), 0.01f);
    EXPECT_EQ(boundary.FovMin(), 70);
}

TEST_F(WorldViewsTest, GreyObjectsShareOneCopyAndGetTheirOwnMaterialBack)
{
    const MaterialPtr source = Material::Create("Standard");
    auto& first = SceneObject::Create("First").AddComponent<MeshRenderer>(Mesh::Cube(), source);
    auto& second = SceneObject::Create("Second").AddComponent<MeshRenderer>(Mesh::Cube(), source);
    ViewDesaturation desaturation;
    // The first object is greyed twice on purpose: the second call must not remember the grey copy
    // as the material to restore.
    for (const MeshRenderer* renderer : {&first, &first, &second})
        desaturation.SetInstantSaturation(renderer->Object(), false);
    EXPECT_EQ(first.SharedMaterial(), second.SharedMaterial());
    // The source must stay untouched, since other renderers may share it.
    EXPECT_FALSE(ViewDesaturation::IsDesaturated(*source));

    // Restoring one object gives it the source back, while the other keeps the grey copy.
    desaturation.SetInstantSaturation(first.Object(), true);
    EXPECT_EQ(first.SharedMaterial(), source);
    EXPECT_TRUE(ViewDesaturation::IsDesaturated(*second.SharedMaterial()));

    desaturation.StartDesaturationTransition(false, false);
    RunFor(1.1);
    EXPECT_EQ(second.SharedMaterial()->GetFloat(ViewDesaturation::ShaderDesaturationStrength), 0);
}

TEST_F(WorldViewsTest, ADecorationLoadsOnceAndAMissingOneIsLogged)
{
    Assets::Instance().RegisterTemplate("Tree", Template("Tree", [](SceneObject&) {}));
    // The first name is used in City mode and the second in Focus mode. Only "Tree" is registered.
    const DecorationEntry entry{.Entity = {{"Tree"}, {"Nothing"}}};
    DecorationViewFactory factory;
    int arrived = 0;
    const Callback<SceneObject&> count(this, [&] { ++arrived; });
    factory.CreateDecoration(entry, CityGroupMode::City, count);
    // This repeats the request before any step has passed, so it meets a load that may still be
    // under way and must not bring a second arrival.
    factory.CreateDecoration(entry, CityGroupMode::City, count);
    Step(2);
    factory.CreateDecoration(entry, CityGroupMode::Focus, count);
    Step(2);
    // The failed load does not call back either; it only logs an error with the missing name.
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(TakeError("Nothing"));
}

TEST_F(WorldViewsTest, AnInvisibleBadgeKeepsItsState)
{
    SceneObject& root = SceneObject::Create("Badge");
    // Kept inactive until the three roots are assigned, so that the badge does not become active
    // without them.
    root.SetActive(false);
    auto& badge = root.AddComponent<QuarterUpgradeNotificationView>();
    badge.contentRoot = &root.CreateChild("Content");
    badge.withEnoughResourcesRoot = &badge.contentRoot->CreateChild("Enough");
    badge.withoutEnoughResourcesRoot = &badge.contentRoot->CreateChild("Short");
    root.SetActive(true);

    badge.SetNotificationVisible(false);
    // The state arrives while the badge is hidden. It must not show the content, but it has to be
    // remembered, because nothing sends it again before the badge is made visible.
    badge.UpdateNotification(QuarterUpgradeNotificationState::UpgradableWithEnoughResources);
    EXPECT_FALSE(badge.contentRoot->IsActiveSelf());
    badge.SetNotificationVisible(true);
    EXPECT_TRUE(badge.withEnoughResourcesRoot->IsActiveInHierarchy());
    EXPECT_FALSE(badge.withoutEnoughResourcesRoot->IsActiveInHierarchy());
}

TEST_F(WorldViewsTest, ADraggedItemTiltsAndSwitchesItselfOffAtRest)
{
    SceneObject& hand = SceneObject::Create("Hand");
    auto& effect = hand.CreateChild("Item").AddComponent<DraggedItemEffectComponent>();
    effect.SetDisableWhenTargetIsReached(true);
    // Only the parent moves, and the item is carried along. One unit within a single step is fast
    // enough to tilt it by more than 60 degrees, as an up.y below 0.5 means.
    hand.SetPosition({1, 0, 0});
    Step();
    EXPECT_LT(effect.Object().Up().y, 0.5f);
    RunFor(0.7);
    // The effect is still running after 0.7 seconds and must have switched itself off by 1.2.
    EXPECT_TRUE(effect.IsEnabled());
    RunFor(0.5);
    EXPECT_FALSE(effect.IsEnabled());
    // An exact comparison, so the effect has to end on the rest rotation itself and not merely
    // close to it.
    EXPECT_EQ(effect.Object().LocalRotation(), NoRotation);
}

TEST_F(WorldViewsTest, AListScrollsARowToItsMiddleOrToItsEnd)
{
    SceneObject& root = SceneObject::Create("List");
    RectTransform::Of(root).SetSizeDelta({100, 100});
    auto& list = root.AddComponent<ScrollView>();
    list.content = &RectTransform::Of(root.CreateChild("Content"));
    list.content->SetSizeDelta({100, 500});
    RectTransform& row = RectTransform::Of(list.content->Object().CreateChild("Row"));
    row.SetSizeDelta({100, 20});
    // The content is 500 high in a view of 100, leaving 400 to scroll, with 0 at the bottom. A row
    // at 100 above the centre is 350 above the bottom, so the view starts at 300 and 300 / 400 =
    // 0.75. A row at -240 would need a start of -40, which is clamped to 0.
    for (const auto& [height, position] : {std::pair{100.0f, 0.75f}, {-240.0f, 0.0f}}) {
        row.SetAnchoredPosition({0, height});
        ScrollRectExtensions::ScrollToCenter(list, row, 0.2f, ScrollRectExtensions::ScrollRectAxis::Vertical);
        // Slightly longer than the scroll's 0.2 seconds, so the final position is read.
        RunFor(0.3);
        EXPECT_NEAR(list.NormalizedPosition().y, position, 0.001f);
    }
}

} // namespace

} // namespace Testing
