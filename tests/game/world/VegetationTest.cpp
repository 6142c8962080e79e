/*
 * Grows micro vegetation on small box-collider grounds and checks where the plants stand, when
 * patches regrow and what is queued for drawing. Many tests take an inactive renderer from the
 * fixture, change its settings, then call UpdateAllPatchesNow or activate its object, and read the
 * result from a patch's batches. Others fill a MicroVegetationPatch by hand: elements are added,
 * UpdateCache turns them into matrices and tints, and DrawMeshes appends them to the shared
 * RenderPipeline list, whose last entry is then inspected.
 */
#include "engine/device/DeviceStatus.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/services/WorldCameraModel.h"
#include "game/world/vegetation/MicroVegetationRenderer.h"
#include "game/world/vegetation/MicroVegetationSet.h"
#include "game/world/vegetation/MicroVegetationSplatMap.h"
#include "game/world/vegetation/MicroVegetationView.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Zavrinto::Game {
namespace {

using namespace Engine;

// The mesh renderer sits on a child and not on the root, so growing from this template also
// requires looking below the root.
Template Tuft(const std::string& name)
{
    return {name, [](SceneObject& root) {
                root.CreateChild("Blades").AddComponent<MeshRenderer>(Mesh::Quad(), Material::Create("Standard"));
            }};
}

std::shared_ptr<MicroVegetationSplatMap> PaintedMap(int width, int height, std::uint8_t value)
{
    auto map = std::make_shared<MicroVegetationSplatMap>();
    map->Resize(width, height);
    // Filling must follow Resize, because it only writes to elements that already exist.
    std::ranges::fill(map->VegetationValues, value);
    return map;
}

struct Vegetation : Testing::CoreTest {
    Vegetation()
    {
        Context().Bind<WorldCameraModel>();
        Context().Start();
    }

    /// Ground of the given size from the origin, and a renderer of it that is not yet enabled.
    MicroVegetationRenderer& Renderer(Vector2 size, std::shared_ptr<MicroVegetationSplatMap> map,
                                      MicroVegetationSet set = {})
    {
        SceneObject& ground = SceneObject::Create("Ground");
        // The centre lies half a unit below zero and the box is one unit high, so its top is at y
        // = 0. For a size of 100 by 40 the centre is (50, -0.5, 20) and the ground covers x 0 to
        // 100 and z 0 to 40.
        auto& collider =
            ground.AddComponent<BoxCollider>(Vector3(size.x / 2, -0.5f, size.y / 2), Vector3(size.x, 1, size.y));
        SceneObject& holder = SceneObject::Create("Vegetation");
        // Inactive before the component is added, so that the collider, map and set are in place,
        // and a test can change further settings, before anything is enabled.
        holder.SetActive(false);
        auto& renderer = holder.AddComponent<MicroVegetationRenderer>();
        renderer.collider = &collider;
        renderer.splatMap = std::move(map);
        renderer.vegetationSet = std::make_shared<MicroVegetationSet>(std::move(set));
        return renderer;
    }

    // A set with one preset of one entry, which splat value 1 selects. The entry is taken by
    // value, so its template is replaced here without touching the caller's copy.
    static MicroVegetationSet OnePlant(MicroVegetationEntry entry = {})
    {
        entry.Template = Tuft("Tuft");
        return {{{.Entries = {entry}}}};
    }

    // Flattens the batches in their stored order, so comparing two results also compares the order
    // of growth.
    static std::vector<Vector3> Positions(const MicroVegetationPatch& patch)
    {
        std::vector<Vector3> positions;
        for (const VegetationBatchData& batch : patch.Batches())
            for (const TransformData& plant : batch.Transforms)
                positions.push_back(plant.Position);
        return positions;
    }
};

TEST_F(Vegetation, TheGroundIsCutIntoPatchesThatLastWhileTheGridKeepsItsSize)
{
    MicroVegetationRenderer& renderer = Renderer({100, 40}, PaintedMap(10, 4, 1), OnePlant());
    renderer.Object().SetActive(true);
    // The last column and row are cut short: 100 / 32 rounds up to 4 and 40 / 32 to 2. Patch (3,
    // 1) starts at (96, 32) and keeps the remaining 4 by 8 units.
    EXPECT_EQ(renderer.GridSize(), Vector2Int(4, 2));
    EXPECT_EQ(renderer.PatchCount(), 8);
    EXPECT_EQ(renderer.GetPatchRect(3, 1), (Rect{96, 32, 4, 8}));
    // Enabling creates the patches but leaves them ungrown.
    EXPECT_TRUE(renderer.PatchAt(3, 1)->NeedsUpdate);

    // The address is kept to show that switching the object off and on reuses the patch instead of
    // building a new one.
    const MicroVegetationPatch* first = renderer.PatchAt(0, 0);
    renderer.UpdatePatchNow(*renderer.PatchAt(0, 0));
    renderer.Object().SetActive(false);
    renderer.Object().SetActive(true);
    EXPECT_EQ(renderer.PatchAt(0, 0), first);
    EXPECT_FALSE(first->NeedsUpdate) << "enabling again must not regrow what has grown";

    // Without a splat map an update drops the existing patches too, so pointers obtained earlier
    // must not be used after this.
    renderer.splatMap.reset();
    renderer.UpdateAllPatchesNow();
    EXPECT_EQ(renderer.PatchCount(), 0);
}

TEST_F(Vegetation, APatchGrowsTheSamePlantsEveryTime)
{
    // Every random setting is non-zero, so a source of randomness that differs between runs would
    // show in the positions or the tints.
    const MicroVegetationEntry varied{.RandomFlip = 0.5f,
                                      .RandomScale = 0.3f,
                                      .RandomOffset = 0.4f,
                                      .RandomRotation = 1,
                                      .PickupColorFromTerrain = 1,
                                      .RandomColorPickup = 0.5f};
    MicroVegetationSet set = OnePlant(varied);
    set.Presets[0].SpawnProbability = 0.6f;
    std::vector<std::vector<Vector3>> grown;
    std::vector<std::vector<std::uint32_t>> tints;
    for (int run = 0; run < 2; ++run) {
        MicroVegetationRenderer& renderer = Renderer({64, 64}, PaintedMap(32, 32, 1), set);
        renderer.UpdateAllPatchesNow();
        // The shared generator gets a different seed in each run, 1234 and then 1235. Equal
        // results therefore show that growth does not depend on its state.
        Engine::Random::Shared().InitState(1234 + run);
        renderer.UpdateAllPatchesNow();
        const MicroVegetationPatch& patch = *renderer.PatchAt(1, 1);
        grown.push_back(Positions(patch));
        tints.push_back(patch.Batches().at(0).Colors);
    }
    // A 32 by 32 patch with points 1 apart has about 37 rows of 32, near 1180 points. A chance of
    // 0.6 keeps about 710 of them at most, between the two bounds, while growing on every point
    // would exceed 800.
    EXPECT_GT(grown[0].size(), 300u);
    EXPECT_LT(grown[0].size(), 800u) << "a spawn chance of 0.6 leaves points out";
    // Compared element by element, so the same plants in another order would fail as well.
    EXPECT_EQ(grown[0], grown[1]);
    EXPECT_EQ(tints[0], tints[1]);
}

TEST_F(Vegetation, PointsLieOnAHexagonalGridAndKeepOffTheEdgeOfThePaint)
{
    // Painted in the middle only: 8 cells of 2 units from x 8 to 24 and z 8 to 24, with a margin of one cell.
    auto map = PaintedMap(16, 16, 0);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            map->Set(x, y, 1);
    MicroVegetationRenderer& renderer = Renderer({32, 32}, map, OnePlant());
    renderer.safetyMargin = 2;
    renderer.UpdateAllPatchesNow();
    const std::vector<Vector3> positions = Positions(*renderer.PatchAt(0, 0));
    ASSERT_FALSE(positions.empty());
    // Rows of an equilateral triangle grid with spacing 1 are sqrt(3) / 2, about 0.866, apart.
    const float rowSpacing = std::sqrt(3.0f) / 2;
    for (const Vector3& plant : positions) {
        const float row = plant.z / rowSpacing;
        ASSERT_NEAR(row, std::round(row), 1e-3f);
        // Odd rows are shifted by half a spacing. Row 15, for example, lies at z = 12.99 and has
        // plants at x = 12.5, 13.5 and so on, while row 16 has them at whole numbers.
        const float shift = static_cast<int>(std::round(row)) % 2 == 1 ? 0.5f : 0;
        EXPECT_NEAR(plant.x - shift, std::round(plant.x - shift), 1e-3f) << plant.x << ", " << plant.z;
        // The paint spans x 8 to 24, and the expected range stays 4 units inside it on both sides.
        // The upper end is exclusive because a point at x = 20 already reaches the bare cell that
        // starts at 24.
        EXPECT_GE(plant.x, 12);
        EXPECT_LT(plant.x, 20);
        EXPECT_EQ(plant.y, 0) << "on the collider's top";
    }
}

TEST_F(Vegetation, TheSplatValueChoosesThePreset)
{
    // Value 0 means bare, and value n picks Presets[n - 1]: 1 gives the tuft and 2 the flower.
    // Value 3 picks the preset without entries and 4 lies past the end of the list; both must grow
    // nothing rather than fail.
    MicroVegetationSet set = OnePlant();
    set.Presets.push_back({.Entries = {{.Template = Tuft("Flower")}}});
    set.Presets.push_back({});
    const std::tuple<std::uint8_t, std::string> cases[] = {{0, ""}, {1, "Tuft"}, {2, "Flower"}, {3, ""}, {4, ""}};
    for (const auto& [value, grows] : cases) {
        MicroVegetationRenderer& renderer = Renderer({8, 8}, PaintedMap(8, 8, value), set);
        renderer.UpdateAllPatchesNow();
        const auto& batches = renderer.PatchAt(0, 0)->Batches();
        // The value is cast to int for the message, since a std::uint8_t would be printed as a
        // character.
        EXPECT_EQ(batches.empty() ? "" : batches.front().Template.Name(), grows) << int(value);
    }
}

TEST_F(Vegetation, WaterPlantsFloatWhereWaterCoversTheGroundAndLandPlantsIgnoreIt)
{
    constexpr int WaterLayer = 4;
    // (water surface, floats, height of the plants or none)
    const std::tuple<float, bool, std::optional<float>> cases[] = {
        {0.75f, true, 0.75f}, {-0.5f, true, std::nullopt}, {0.75f, false, 0.0f}};
    for (const auto& [surface, floats, grown] : cases) {
        SceneObject& water = SceneObject::Create("Water");
        water.SetLayer(WaterLayer);
        // The box is one unit high and centred half a unit below the surface, which puts its top
        // exactly at the surface.
        water.AddComponent<BoxCollider>(Vector3(16, surface - 0.5f, 16), Vector3(32, 1, 32));
        MicroVegetationRenderer& renderer =
            Renderer({32, 32}, PaintedMap(8, 8, 1), OnePlant({.PlaceOnWaterSurface = floats}));
        renderer.waterLayerMask = Layers::Mask(WaterLayer);
        renderer.UpdateAllPatchesNow();

        const std::vector<Vector3> plants = Positions(*renderer.PatchAt(0, 0));
        EXPECT_EQ(plants.empty(), !grown) << surface << floats;
        // When no plants are expected the height is NAN, which equals nothing, so a plant that did
        // grow would fail here too.
        for (const Vector3& plant : plants)
            ASSERT_EQ(plant.y, grown.value_or(NAN)) << surface << floats;
        // Water at 0.75 left from the first case would still cover the ground in the second, which
        // expects none. The ground itself is not destroyed, but its top is at 0 in each case.
        water.Destroy();
        renderer.Object().Destroy();
        Step();
    }
}

TEST_F(Vegetation, SettingsThatCannotWorkGrowNothingAndSaySo)
{
    // NAN needs its own case because every ordered comparison with it is false, so a plain "less
    // than the minimum" check lets it through. A spacing of 1e-5 is positive but would mean 3.2
    // million points in one row of a 32 unit patch.
    for (const float spacing : {0.0f, -1.0f, 1e-5f, NAN}) {
        MicroVegetationRenderer& renderer = Renderer({32, 32}, PaintedMap(8, 8, 1), OnePlant());
        renderer.vegetationDistance = spacing;
        renderer.UpdateAllPatchesNow();
        EXPECT_EQ(renderer.MeshInstanceCount(), 0) << spacing;
    }
    MicroVegetationRenderer& renderer = Renderer({32, 32}, PaintedMap(8, 8, 1), OnePlant());
    // A patch size of zero would make the grid size a division by zero, so no patches may be
    // created.
    renderer.patchSize = 0;
    renderer.UpdateAllPatchesNow();
    EXPECT_EQ(renderer.PatchCount(), 0);
    EXPECT_TRUE(TakeError("grows nothing with a point spacing"));
    EXPECT_TRUE(TakeError("can't cut its ground into patches"));
}

TEST(VegetationSpace, CellsOnOrBeyondTheBorderCountAsBare)
{
    MicroVegetationSplatMap map;
    map.Resize(8, 8);
    std::ranges::fill(map.VegetationValues, 1);
    // The one bare cell inside the painted map; the cases reach either this cell or the border.
    map.Set(6, 3, 0);
    // Position and margin are in cells. From (3.5, 3.5) a margin of 1 reaches 2.5 to 4.5, which is
    // all painted. From (4.5, 3.5) a margin of 2 reaches x = 6.5, inside bare cell (6, 3). The
    // points in column 0 and row 7 are bare even with a margin of 0.1, because the outermost cells
    // count as border.
    const std::tuple<float, float, float, bool> cases[] = {
        {3.5f, 3.5f, 1, false}, {0.5f, 3.5f, 0.1f, true}, {3.5f, 7.2f, 0.1f, true}, {4.5f, 3.5f, 2, true},
        {3.5f, 3.5f, 4, true},  {4.5f, 4.5f, 9, true},    {3.5f, 1.5f, 3, true},
    };
    for (const auto& [x, y, margin, bare] : cases)
        EXPECT_EQ(MicroVegetationPatch::EmptySpaceInVicinity(map, x, y, margin), bare)
            << x << ", " << y << " by " << margin;
    // Reading outside the map gives 0, the bare value, instead of touching memory beyond the
    // array.
    EXPECT_EQ(map.Get(-1, 0), 0);
    EXPECT_EQ(map.Get(8, 7), 0);
}

TEST_F(Vegetation, ABatchHoldsOneDrawsWorthAndTintsReachTheShaderDoubled)
{
    MicroVegetationPatch patch({0, 0, 32, 32}, nullptr);
    const Template tuft = Tuft("Tuft");
    // The inclusive bound adds one element more than a draw can hold: 1024 for a limit of 1023.
    // The last one must set the flag without being counted.
    for (std::size_t i = 0; i <= Graphics::MaxInstancesPerDraw; ++i)
        patch.AddVegetationElement(tuft, Vector3(float(i), 0, 0), {}, Vector3(1), Color(0.5f, 0.5f, 0.5f).Packed());
    patch.UpdateCache();
    EXPECT_EQ(patch.MeshInstanceCount, 1023);
    EXPECT_TRUE(patch.ExceedsInstanceCountLimit);
    const MeshCacheData& cache = patch.MeshCache().at(0).second;
    ASSERT_EQ(cache.Matrices.size(), 1023u);
    // Index 3 is the translation column, so the sixth matrix carries the sixth position.
    EXPECT_EQ(cache.Matrices[5][3], Vector4(5, 0, 0, 1));
    const Vector4 tint = cache.MaterialPropertyBlock.Find("_Color")->Array.at(0);
    // Packing rounds 0.5 to 128 of 255, about 0.502, and doubling gives 1.004. The alpha of 1
    // becomes 2 in the same way.
    EXPECT_NEAR(tint.x, 1.004f, 1e-3f);
    EXPECT_EQ(tint.w, 2);
}

TEST_F(Vegetation, APatchIsCulledByBoundsThatFollowItsPlantsAndItsMesh)
{
    const auto blade = [](float height) {
        return std::vector<MeshVertex>{{.Position = {-1, 0, 0}}, {.Position = {1, 0, 0}}, {.Position = {0, height, 0}}};
    };
    // Kept in a variable and shared with the template's renderer, so that the vertices can be
    // changed after the patch has cached its plants.
    const MeshPtr mesh = Mesh::Create("Blade", blade(1), {0, 1, 2});
    const Template tuft{"Blade", [&](SceneObject& root) {
                            root.CreateChild("Blade").AddComponent<MeshRenderer>(mesh, Material::Create("Standard"));
                        }};
    MicroVegetationPatch patch({0, 0, 32, 32}, nullptr);
    for (const float x : {0.0f, 10.0f})
        patch.AddVegetationElement(tuft, Vector3(x, 0, 0), {}, Vector3(1), Colors::White.Packed());
    patch.UpdateCache();

    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    const auto queuedBounds = [&] {
        patch.DrawMeshes(Layers::Default, true, camera);
        // Each draw appends to the list, so the last entry belongs to the call just made, even
        // within the same frame.
        return RenderPipeline::Instance().Instances.back().WorldBounds;
    };
    // The blade spans x -1 to 1 around plants at 0 and 10, giving -1 to 11.
    EXPECT_EQ(queuedBounds(), Bounds::FromMinMax({-1, 0, 0}, {11, 1, 0}));
    // UpdateCache is deliberately not called again: the draw itself must notice the new height of
    // 3, or tall plants would be culled by outdated bounds.
    mesh->SetVertices(blade(3));
    EXPECT_EQ(queuedBounds(), Bounds::FromMinMax({-1, 0, 0}, {11, 3, 0})) << "the mesh has grown since";
}

TEST_F(Vegetation, EachFrameDrawsThePlantsThatThePatchHasThen)
{
    MicroVegetationPatch patch({0, 0, 32, 32}, nullptr);
    const Template tuft = Tuft("Tuft");
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    const auto queued = [&] {
        // A new frame comes before each draw, so the matrices read back are those queued for that
        // frame.
        Step(1);
        patch.DrawMeshes(Layers::Default, true, camera);
        std::vector<float> xs;
        for (const Matrix4x4& matrix : RenderPipeline::Instance().Instances.back().Matrices)
            xs.push_back(matrix[3].x);
        return xs;
    };
    patch.AddVegetationElement(tuft, {1, 0, 0}, {}, Vector3(1), Colors::White.Packed());
    patch.UpdateCache();
    EXPECT_EQ(queued(), std::vector<float>{1});
    // Drawing again without a change must neither lose the plant nor add it twice.
    EXPECT_EQ(queued(), std::vector<float>{1});
    patch.AddVegetationElement(tuft, {5, 0, 0}, {}, Vector3(1), Colors::White.Packed());
    patch.UpdateCache();
    EXPECT_EQ(queued(), (std::vector<float>{1, 5}));
}

TEST_F(Vegetation, OnlyWhatTheWorldCameraSeesIsGrownAndDrawn)
{
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10;
    // The camera looks straight down at (16, 16), the middle of patch 0, which covers x 0 to 32.
    // Patch 5 starts at x = 160, far outside the view.
    camera.Object().SetPosition({16, 50, 16});
    camera.Object().SetRotation(Euler(90, 0, 0));
    Context().Resolve<WorldCameraModel>().SetWorldCamera(&camera);

    MicroVegetationRenderer& renderer = Renderer({320, 32}, PaintedMap(64, 8, 1), OnePlant());
    SceneObject& view = renderer.Object();
    view.AddComponent<MicroVegetationView>().renderer = &renderer;
    // Holding the original map keeps it alive, so the pointer comparison below cannot be fooled by
    // a reused address.
    const auto painted = renderer.splatMap;
    view.SetActive(true);
    EXPECT_NE(renderer.splatMap, painted) << "the renderer paints on a copy";
    EXPECT_TRUE(renderer.IsActiveAndEnabled());

    // This setting is global and outlasts the call, so it is switched back on before the draw that
    // should grow plants.
    Global<GraphicsHardware>().SupportsInstancing = false;
    renderer.DrawMeshes(camera);
    EXPECT_TRUE(renderer.PatchAt(0, 0)->NeedsUpdate) << "without instancing nothing grows";

    Global<GraphicsHardware>().SupportsInstancing = true;
    renderer.DrawMeshes(camera);
    EXPECT_FALSE(renderer.PatchAt(0, 0)->NeedsUpdate);
    EXPECT_GT(renderer.PatchAt(0, 0)->MeshInstanceCount, 0);
    EXPECT_TRUE(renderer.PatchAt(5, 0)->NeedsUpdate) << "out of view";
    EXPECT_EQ(renderer.PatchAt(5, 0)->MeshInstanceCount, 0);

    const std::size_t queued = RenderPipeline::Instance().Instances.size();
    EXPECT_GT(queued, 0u);
    auto& overlay = SceneObject::Create("Overlay").AddComponent<Camera>();
    overlay.cullingMask = ~Layers::Mask(view.Layer());
    // Marked by hand, since the patch has already grown and would otherwise give the overlay's
    // turn nothing to do.
    renderer.PatchAt(0, 0)->NeedsUpdate = true;
    renderer.DrawMeshes(overlay);
    EXPECT_FALSE(renderer.PatchAt(0, 0)->NeedsUpdate) << "any camera's turn grows what the world camera sees";
    // No frame passes between the two counts, so an equal size means the overlay added nothing.
    EXPECT_EQ(RenderPipeline::Instance().Instances.size(), queued) << "but one blind to the plants gets no draws";

    // Deactivating the object must also leave the renderer itself disabled.
    view.SetActive(false);
    EXPECT_FALSE(renderer.IsEnabled());
}

} // namespace
} // namespace Zavrinto::Game
