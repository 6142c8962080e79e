/*
 * Renders small scenes and checks single pixels, whole pictures and draw counts. The fixture
 * supplies a camera and helpers that add tinted meshes; a test changes the scene and then asks
 * SeenAt for the colour at a world point, which captures a new picture. Graphics::Statistics
 * describes the latest picture, so a capture has to come before the counts are read. Instanced
 * meshes and overlay boxes are handed over again for each picture, from handlers on PreCull and
 * CollectingOverlay. One test needs no scene and checks when a vertex buffer counts as changed.
 */
#include "engine/core/Exceptions.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VertexBuffer.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/support/TestEngine.h"

#include <imgui.h>

namespace Engine {
namespace {

/// A camera that looks along z at the square from -5 to 5, on a screen of 100 x 100.
class DrawingTest : public Testing::EngineTest {
protected:
    // With 10 units across 100 pixels, a unit is 10 pixels: the origin falls on pixel 50, 50 and
    // the point 3, 3 on pixel 80, 80.
    DrawingTest() { Screen::SetSize(100, 100); }

    static Camera& AddCamera()
    {
        auto& added = SceneObject::Create("Camera").AddComponent<Camera>();
        added.orthographic = true;
        added.Object().SetPosition({0, 0, -20});
        return added;
    }

    // Makes a new material per call, so recolouring one thing leaves the others as they are.
    static MaterialPtr Tinted(const char* shader, Color color)
    {
        MaterialPtr material = Material::Create(shader);
        material->SetColor("_Color", color);
        return material;
    }

    static MeshRenderer& Add(MeshPtr mesh, MaterialPtr material, Vector3 position = {})
    {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(position);
        return object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }

    // Captures a picture per call, so a change to the scene shows in the next call without
    // stepping a frame. The point is projected through the fixture's camera even when another
    // camera draws it, so such a camera has to share its pose. Rounding down gives the pixel that
    // contains the point.
    Color SeenAt(Vector3 world) const
    {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return Graphics::CaptureScreen()->GetPixel(FloorToInt(screen.x), FloorToInt(screen.y));
    }

    // Initialised before the constructor body runs, so the camera already exists when the screen
    // gets its size.
    Camera& camera = AddCamera();
};

TEST_F(DrawingTest, SolidThingsHideByDepthAndBlendedOnesBySortingOrderThenDistance)
{
    auto& near = Add(Mesh::Quad(), Tinted("Unlit", Colors::Red), {0, 0, 2});
    auto& far = Add(Mesh::Quad(), Tinted("Unlit", Colors::Green), {0, 0, 3});
    EXPECT_EQ(SeenAt({}), Colors::Red);
    // Green stays farther away at z = 3 but now comes later in the order, so it covers the red
    // quad.
    far.sortingOrder = 1;
    EXPECT_EQ(SeenAt({}), Colors::Green);
    // The renderer's property block overrides the colour in its material.
    far.propertyBlock.SetColor("_Color", Colors::White);
    EXPECT_EQ(SeenAt({}), Colors::White);
    // With green gone, half-transparent red lies directly on the background, which gives 0.5.
    far.SetEnabled(false);
    near.OwnMaterial().SetColor("_Color", Colors::Red.WithAlpha(0.5f));
    EXPECT_NEAR(SeenAt({}).R, 0.5f, 0.01f);

    // The cube's front is at z = -0.5, before the red quad at z = 2. Depth keeps the quad's red
    // out entirely, although solids are drawn ahead of blended things.
    Add(Mesh::Cube(), Tinted("Standard", Colors::Blue));
    EXPECT_EQ(SeenAt({}).R, 0);
    EXPECT_GT(SeenAt({}).B, 0.5f);
}

TEST_F(DrawingTest, CamerasDrawWhatTheySeeInOrderOfDepth)
{
    Add(Mesh::Quad(), Tinted("Unlit", Colors::Red));
    // At x = 50 this quad is far outside the view, and the draw count below shows that it is
    // culled.
    Add(Mesh::Quad(), Tinted("Unlit", Colors::Red), {50, 0, 0});
    SceneObject& green = Add(Mesh::Quad(), Tinted("Unlit", Colors::Green), {0, 0, 5}).Object();
    green.SetLayer(Layers::UI);
    camera.cullingMask = Layers::Mask(Layers::UI);
    // Clearing depth alone keeps the picture of the camera before it, so blue remains visible
    // where no green is drawn.
    camera.clearFlags = CameraClearFlags::Depth;
    Camera& world = AddCamera();
    // A lower depth draws earlier, so the other camera paints over this one.
    world.depth = -1;
    world.cullingMask = Layers::Mask(Layers::Default);
    world.backgroundColor = Colors::Blue;

    // Green wins although it stands behind red, at z = 5 against 0, because its camera draws last.
    EXPECT_EQ(SeenAt({}), Colors::Green);
    EXPECT_EQ(SeenAt({3, 3, 0}), Colors::Blue);
    // One quad per camera, at two triangles each.
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 2);
    EXPECT_EQ(Graphics::Statistics().Triangles, 4);

    // A renderer follows its object to another layer, and to a layer given to a whole tree.
    green.SetLayer(Layers::Default);
    // Both quads now belong to the same camera, so distance decides again and the nearer red
    // covers green.
    EXPECT_EQ(SeenAt({}), Colors::Red);
    SceneObject& parent = SceneObject::Create("Parent");
    green.SetParent(&parent, Keep::WorldPose);
    parent.SetLayerRecursively(Layers::UI);
    EXPECT_EQ(SeenAt({}), Colors::Green);
}

TEST_F(DrawingTest, ADisabledCameraRendersOnDemandOverATransparentBackground)
{
    auto& cube = Add(Mesh::Cube(), Tinted("Standard", Colors::Red), {2, 3, 0});
    cube.OwnMaterial().EnableKeyword("Desaturate");
    cube.OwnMaterial().SetFloat("_DesaturateStrength", 1);
    camera.SetEnabled(false);
    camera.backgroundColor = Colors::Clear;
    // Ten units across ten pixels make one pixel per unit. The cube, 2 wide around 2, 3, covers
    // columns 6 and 7 and rows 7 and 8.
    camera.targetTexture = RenderTexture::Create(10, 10);
    cube.Object().SetLocalScale(Vector3(2));
    camera.Render();

    const TexturePtr picture = camera.targetTexture->ReadBack();
    const Color grey = picture->GetPixel(7, 8);
    // Row 1 is row 8 mirrored, so a picture read back upside down would put the cube here.
    EXPECT_EQ(picture->GetPixel(7, 1), Colors::Clear);
    // Full desaturation leaves three equal channels, while the cube stays opaque over the clear
    // background.
    EXPECT_EQ(grey, (Color{grey.R, grey.R, grey.R, 1}));
    EXPECT_GT(grey.R, 0.1f);
}

TEST_F(DrawingTest, AntiAliasingBlendsAPixelThatIsHalfCovered)
{
    // Shifted by 0.05, the quad ends at x = 0.55, which is 55.5 pixels from the left. Pixel 55 is
    // therefore half covered and mixes red and background equally.
    Add(Mesh::Quad(), Tinted("Unlit", Colors::Red), {0.05f, 0, 0});
    EXPECT_NEAR(SeenAt({0.55f, 0, 0}).R, 0.5f, 0.05f);
}

TEST_F(DrawingTest, WithoutAContextPicturesStayBlank)
{
    // Set before this test draws anything. Frames, a direct Render and a blit then pass without
    // effect and the target reads back clear, whereas capturing the screen throws.
    Graphics::Settings().AllowHeadlessContext = false;
    Add(Mesh::Cube(), Material::Create("Standard"));
    camera.targetTexture = RenderTexture::Create(4, 4);
    Step(2);
    camera.Render();
    Graphics::Blit(*Texture::White(), *camera.targetTexture);
    EXPECT_EQ(camera.targetTexture->ReadBack()->GetPixel(2, 2), Colors::Clear);
    EXPECT_THROW(Graphics::CaptureScreen(), InvalidOperationException);
}

TEST_F(DrawingTest, StillShadowsAreKeptAndFollowTheirCasterWhenItMoves)
{
    // Looking straight down puts world x across the screen and world z up it.
    camera.Object().SetRotation(Euler(90, 0, 0));
    camera.Object().SetPosition({0, 20, 0});
    auto& sun = SceneObject::Create("Sun").AddComponent<Light>();
    // Light at 45 degrees moves one unit along z for each unit it falls, so a caster at height 3
    // throws its shadow 3 further along z.
    sun.Object().SetRotation(Euler(45, 0, 0));
    // The cube is 1 high around y = -0.5, so its top lies at y = 0, where the points below are
    // sampled.
    auto& ground = Add(Mesh::Cube(), Material::Create("Standard"), {0, -0.5f, 0});
    ground.Object().SetLocalScale({40, 1, 40});
    SceneObject& caster = Add(Mesh::Cube(), Material::Create("Standard"), {0, 3, 0}).Object();
    // Compares with a spot that no shadow reaches, so the test depends on a difference of 0.2 and
    // not on exact lighting.
    const auto isShaded = [&](Vector3 point) { return SeenAt(point).R < SeenAt({-4, 0, -4}).R - 0.2f; };

    EXPECT_TRUE(isShaded({0, 0, 3}));
    // Captures until a picture needs no shadow draws, with 300 as the limit. The two checks after
    // it show that the shadow is still there and that it came from what was kept.
    for (int picture = 0; picture < 300 && Graphics::Statistics().ShadowDrawCalls > 0; ++picture)
        Graphics::CaptureScreen();
    EXPECT_TRUE(isShaded({0, 0, 3}));
    EXPECT_EQ(Graphics::Statistics().ShadowDrawCalls, 0);

    // Moving the caster to x = 3 has to discard the kept shadow: it leaves 0, 0, 3 and appears at
    // 3, 0, 3.
    caster.SetPosition({3, 3, 0});
    EXPECT_FALSE(isShaded({0, 0, 3}));
    EXPECT_TRUE(isShaded({3, 0, 3}));
    sun.shadows = LightShadows::Soft;
    EXPECT_TRUE(isShaded({3, 0, 3}));
    // Stops the ground from receiving shadows while the light still has them. The keyword is taken
    // off again below, so that the last check depends on the light alone.
    ground.SharedMaterial()->EnableKeyword("ShadowNone");
    EXPECT_FALSE(isShaded({3, 0, 3}));
    ground.SharedMaterial()->DisableKeyword("ShadowNone");
    sun.shadows = LightShadows::None;
    EXPECT_FALSE(isShaded({3, 0, 3}));
}

// Follows three casters whose shadows may be kept separately: one that stays, one that moves and
// one drawn by instancing. Moving them in turn shows that the shadow of one is renewed without
// losing or leaving behind those of the others.
TEST_F(DrawingTest, ShadowsOfStillMovingAndInstancedCastersAreEachWhereItIs)
{
    camera.Object().SetRotation(Euler(90, 0, 0));
    camera.Object().SetPosition({0, 20, 0});
    SceneObject::Create("Sun").AddComponent<Light>().Object().SetRotation(Euler(45, 0, 0));
    Add(Mesh::Cube(), Material::Create("Standard"), {0, -0.5f, 0}).Object().SetLocalScale({40, 1, 40});
    SceneObject& still = Add(Mesh::Cube(), Material::Create("Standard"), {-3, 3, 0}).Object();
    SceneObject& moving = Add(Mesh::Cube(), Material::Create("Standard"), {0, 3, 0}).Object();
    // The draw keeps looking at this vector: new matrices are later put into it without assigning
    // draw.Matrices again.
    std::vector matrices{Trs({3, 3, 0}, NoRotation, Vector3(1))};
    InstancedDraw draw{.Geometry = Mesh::Cube(),
                       .Surface = Material::Create("Standard"),
                       .Matrices = matrices,
                       .Version = Graphics::NewVersion()};
    Graphics::PreCull().Add(this, [&] { Graphics::DrawMeshInstanced(draw); });
    // Takes the lit reference once per call and a picture per point, and answers in the order of
    // the points.
    const auto shaded = [&](std::vector<Vector3> points) {
        const float lit = SeenAt({-4, 0, -4}).R;
        std::vector<bool> found;
        for (const Vector3& point : points)
            found.push_back(SeenAt(point).R < lit - 0.2f);
        return found;
    };

    for (int picture = 0; picture < 300; ++picture) {
        // Alternating between 0.05 and -0.05 makes this caster move in each picture of the loop,
        // so it cannot settle while the other two do.
        moving.SetPosition({picture % 2 == 0 ? 0.05f : -0.05f, 3, 0});
        Graphics::CaptureScreen();
    }
    EXPECT_EQ(Graphics::Statistics().ShadowDrawCalls, 1) << "the others have settled";
    EXPECT_EQ(shaded({{-3, 0, 3}, {0, 0, 3}, {3, 0, 3}}), std::vector<bool>({true, true, true}));

    // Its shadow goes to 1.5, 0, 3 and leaves 0, 0, 3 lit, while the two settled shadows stay.
    moving.SetPosition({1.5f, 3, 0});
    EXPECT_EQ(shaded({{-3, 0, 3}, {0, 0, 3}, {1.5f, 0, 3}, {3, 0, 3}}), std::vector<bool>({true, false, true, true}));
    matrices = {Trs({3, 3, -3}, NoRotation, Vector3(1))};
    // The new version announces the changed matrices. At z = -3 the instance throws its shadow to
    // z = 0 instead of 3.
    draw.Version = Graphics::NewVersion();
    EXPECT_EQ(shaded({{-3, 0, 3}, {1.5f, 0, 3}, {3, 0, 3}, {3, 0, 0}}), std::vector<bool>({true, true, false, true}));
    still.SetPosition({-3, 3, -3});
    EXPECT_EQ(shaded({{-3, 0, 3}, {-3, 0, 0}, {1.5f, 0, 3}, {3, 0, 0}}), std::vector<bool>({false, true, true, true}));
}

TEST_F(DrawingTest, InstancesHaveTheirOwnPlaceAndTintAndLastOnePass)
{
    const std::vector matrices{Trs({-2, 0, 0}, NoRotation, Vector3(1)), Trs({2, 0, 0}, NoRotation, Vector3(1))};
    MaterialPropertyBlock tints;
    tints.SetVectorArray("_Color", {{1, 0, 0, 2}, {0, 1, 0, 2}});
    // Sets no Version, so the tints changed further down need no announcement to be drawn.
    InstancedDraw draw{
        .Geometry = Mesh::Quad(), .Surface = Material::Create("Unlit"), .Matrices = matrices, .Properties = &tints};
    Graphics::PreCull().Add(this, [&] { Graphics::DrawMeshInstanced(draw); });

    EXPECT_EQ(SeenAt({-2, 0, 0}), Colors::Red);
    EXPECT_EQ(SeenAt({2, 0, 0}), Colors::Green);
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 1);

    // Later frames draw from the store that the first one filled: kept while the instances stay, refilled after.
    Step(1);
    EXPECT_EQ(SeenAt({2, 0, 0}), Colors::Green);
    tints.SetVectorArray("_Color", {{0, 1, 0, 2}, {1, 0, 0, 2}});
    Step(1);
    EXPECT_EQ(SeenAt({-2, 0, 0}), Colors::Green);
    EXPECT_EQ(SeenAt({2, 0, 0}), Colors::Red);

    // One more than the limit. The call itself throws, before any picture is made.
    const std::vector<Matrix4x4> tooMany(Graphics::MaxInstancesPerDraw + 1);
    draw.Matrices = tooMany;
    EXPECT_THROW(Graphics::DrawMeshInstanced(draw), std::out_of_range);
}

// Instances with a version can be kept between frames, so this goes through the cases where
// something kept could be drawn wrongly: instances that leave, return, swap places, follow
// unversioned ones or get another mesh.
TEST_F(DrawingTest, VersionedInstancesAreDrawnAsTheyAreAfterAnyChangeOfVersionOrderOrMesh)
{
    // Six units wide, so around x = 2 it reaches from -1 to 5. It covers 4.5, which a plain quad
    // there does not, and stays clear of the red quad at -2.
    const MeshPtr wide = Mesh::Create("Wide",
                                      {{.Position = {-3, -0.5f, 0}},
                                       {.Position = {-3, 0.5f, 0}},
                                       {.Position = {3, 0.5f, 0}},
                                       {.Position = {3, -0.5f, 0}}},
                                      {0, 1, 2, 2, 3, 0});
    // Owns what its Draw refers to. It is held by pointer so that the address of Tints stays valid
    // when the lambda returns it.
    struct Instances {
        std::vector<Matrix4x4> Matrices;
        MaterialPropertyBlock Tints;
        InstancedDraw Draw;
    };
    const auto instances = [](float x, Vector4 tint, std::uint64_t version) {
        auto made = std::make_unique<Instances>();
        made->Matrices = {Trs({x, 0, 0}, NoRotation, Vector3(1))};
        made->Tints.SetVectorArray("_Color", {tint});
        made->Draw = {.Geometry = Mesh::Quad(),
                      .Surface = Material::Create("Unlit"),
                      .Matrices = made->Matrices,
                      .Properties = &made->Tints,
                      .Version = version};
        return made;
    };
    const auto red = instances(-2, {1, 0, 0, 2}, Graphics::NewVersion());
    const auto green = instances(2, {0, 1, 0, 2}, Graphics::NewVersion());
    // Stands exactly where red does but has version 0, meaning none.
    const auto blue = instances(-2, {0, 0, 1, 2}, 0);
    std::vector<const InstancedDraw*> drawn{&red->Draw};
    Graphics::PreCull().Add(this, [&] {
        for (const InstancedDraw* draw : drawn)
            Graphics::DrawMeshInstanced(*draw);
    });
    // Replaces the draws, runs a frame and then captures another picture, so the result also holds
    // when the same instances are drawn repeatedly.
    const auto seen = [&](std::vector<const InstancedDraw*> draws, float x) {
        drawn = std::move(draws);
        Step(1);
        return SeenAt({x, 0, 0});
    };

    EXPECT_EQ(seen({&red->Draw}, -2), Colors::Red);
    EXPECT_EQ(seen({&green->Draw}, 2), Colors::Green);
    EXPECT_EQ(seen({&green->Draw}, -2), camera.backgroundColor) << "the red instances have gone";
    EXPECT_EQ(seen({&red->Draw, &green->Draw}, -2), Colors::Red);
    EXPECT_EQ(seen({&green->Draw, &red->Draw}, -2), Colors::Red) << "in the other order";
    EXPECT_EQ(seen({&green->Draw, &red->Draw}, 2), Colors::Green);
    EXPECT_EQ(seen({&blue->Draw}, -2), Colors::Blue) << "instances without a version";
    EXPECT_EQ(seen({&green->Draw}, 2), Colors::Green) << "after instances without a version";
    // The version stays the same because the instances do; the change of mesh has to be noticed by
    // itself.
    green->Draw.Geometry = wide;
    EXPECT_EQ(seen({&green->Draw}, 4.5f), Colors::Green) << "another mesh for the same instances";
    EXPECT_EQ(seen({&green->Draw, &red->Draw}, -2), Colors::Red);
    EXPECT_EQ(seen({&red->Draw, &green->Draw}, 4.5f), Colors::Green);
}

TEST_F(DrawingTest, AMeshDrawsEachOfItsSubMeshesAsItIsNow)
{
    // A copy, because changing the triangles of Mesh::Quad() itself would alter the quad for its
    // other users.
    const MeshPtr square = Mesh::Create("Square", Mesh::Quad()->Vertices(), Mesh::Quad()->Triangles());
    MeshRenderer& renderer = Add(square, Tinted("Unlit", Colors::Red));
    const Vector3 upperLeft{-0.3f, 0.3f, 0};
    const Vector3 lowerRight{0.3f, -0.3f, 0};
    EXPECT_EQ(SeenAt(lowerRight), Colors::Red);

    // The first triangle covers the upper left half, so the lower right has to fall back to the
    // background.
    square->SetTriangles({0, 1, 2});
    EXPECT_EQ(SeenAt(upperLeft), Colors::Red);
    EXPECT_EQ(SeenAt(lowerRight), camera.backgroundColor) << "one triangle is left";

    // The missing half returns as sub-mesh 1, which takes the second entry of sharedMaterials and
    // so becomes green.
    square->SetTriangles({2, 3, 0}, 1);
    renderer.sharedMaterials.push_back(Tinted("Unlit", Colors::Green));
    EXPECT_EQ(SeenAt(upperLeft), Colors::Red);
    EXPECT_EQ(SeenAt(lowerRight), Colors::Green);
}

TEST_F(DrawingTest, CombinedMeshesCostOneDrawUntilTheyGetTheirOwnBack)
{
    SceneObject& root = SceneObject::Create("Root");
    // Off the origin, so that mixing up the root's space and world space would shift the combined
    // picture.
    root.SetPosition({1, 1, 0});
    // Shared by the three cubes, since a single draw has a single surface.
    const MaterialPtr material = Material::Create("Standard");
    for (const float x : {-3.0f, 0.0f, 3.0f})
        Add(Mesh::Cube(), material, {x, 0, 0}).Object().SetParent(&root, Keep::WorldPose);
    const TexturePtr apart = Graphics::CaptureScreen();

    MeshRenderer::CombineStatic(root);
    EXPECT_TRUE(std::ranges::equal(Graphics::CaptureScreen()->Pixels(), apart->Pixels()));
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 1);

    // Giving the middle cube its own mesh back raises the count to 3, not 2, so the other two no
    // longer share a draw either.
    root.Child(1).GetComponent<MeshRenderer>()->SetSharedMesh(Mesh::Cube());
    EXPECT_TRUE(std::ranges::equal(Graphics::CaptureScreen()->Pixels(), apart->Pixels()));
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 3);
}

TEST(VertexBufferTest, OnlyARealChangeCountsAsOne)
{
    // One float per vertex, at offset 0.
    VertexBuffer buffer(sizeof(float), {{VertexChannel::Position, 1, 0}});
    const std::vector<std::uint32_t> indices{0, 1, 2};
    buffer.Set(std::vector<float>{1, 2, 3}, indices);
    const std::uint64_t first = buffer.Version();

    // A new vector with equal values: the contents are compared, not the address.
    buffer.Set(std::vector<float>{1, 2, 3}, indices);
    EXPECT_EQ(buffer.Version(), first) << "the same vertices again";

    // Each change, at either end, in the middle, in the size or in the indices alone, is seen.
    std::uint64_t last = first;
    // Also moves last forward, so each check is against the step just before it and not against
    // the first version.
    const auto changes = [&] {
        const bool changed = buffer.Version() != last;
        last = buffer.Version();
        return changed;
    };
    buffer.Set(std::vector<float>{9, 2, 3}, indices);
    EXPECT_TRUE(changes());
    buffer.Set(std::vector<float>{9, 2, 8}, indices);
    EXPECT_TRUE(changes());
    buffer.Set(std::vector<float>{9, 7, 8}, indices);
    EXPECT_TRUE(changes());
    buffer.Set(std::vector<float>{9, 7, 8, 4}, indices);
    EXPECT_TRUE(changes());
    buffer.Set(std::vector<float>{9, 7, 8, 4}, std::vector<std::uint32_t>{0, 1, 3});
    EXPECT_TRUE(changes());
    buffer.Replace(1, std::span<const float>(std::vector<float>{5}));
    EXPECT_TRUE(changes());
    // The buffer holds four vertices, 0 to 3, so replacing one at 4 runs past the end.
    EXPECT_THROW(buffer.Replace(4, std::span<const float>(std::vector<float>{5})), std::out_of_range);
}

TEST_F(DrawingTest, TheOverlayIsInPixelsAndObeysScissorAndMask)
{
    const MaterialPtr red = Tinted("Unlit", Colors::Red);
    const VertexBuffer& quad = Mesh::Quad()->Buffer();
    const auto box = [&](Rect rect, StencilMask mask) {
        // Places the unit quad by centre and size in pixels. The scissor lets through rows 0 to 29
        // of either box.
        return DrawCall{.Geometry = &quad,
                        .IndexCount = quad.IndexCount(),
                        .Surface = red.get(),
                        .Transform = Trs({rect.Center(), 500}, NoRotation, {rect.Size(), 1}),
                        .Scissor = Rect{0, 0, 100, 30},
                        .Mask = mask};
    };
    Graphics::CollectingOverlay().Add(this, [&](DrawList& list) {
        // Order matters: the first box lays down the mask that the second is then drawn inside.
        list.AddInOrder(box({0, 0, 50, 100}, {StencilMask::Step::Push, 0}));
        list.AddInOrder(box({20, 0, 80, 100}, {StencilMask::Step::Inside, 1}));
    });

    const TexturePtr picture = Graphics::CaptureScreen();
    // Red needs all three limits: column 50 is outside the mask, row 30 is outside the scissor,
    // and column 19 is in the mask but left of the second box, so the mask itself leaves no
    // colour.
    EXPECT_EQ(picture->GetPixel(49, 29), Colors::Red);
    EXPECT_EQ(picture->GetPixel(50, 29), Colors::Black);
    EXPECT_EQ(picture->GetPixel(49, 30), Colors::Black);
    EXPECT_EQ(picture->GetPixel(19, 29), Colors::Black);
}

TEST_F(DrawingTest, ABillboardShowsItsCellWholeAboveTheGround)
{
    camera.Object().SetRotation(Euler(35, -45, 0));
    camera.Object().SetPosition(camera.Object().Forward() * -30.0f);
    // The ground's top is at y = 0 while the plane is centred on the origin, so its lower half
    // would be hidden by ordinary depth.
    Add(Mesh::Cube(), Material::Create("Standard"), {0, -0.5f, 0}).Object().SetLocalScale({40, 1, 40});
    const MaterialPtr material = Material::Create("Billboard");
    // Point filtering keeps the red right pixel from mixing with the left one.
    material->SetMainTexture(Texture::Create(2, 1, {.Filter = FilterMode::Point}));
    material->MainTexture()->SetPixel(1, 0, Colors::Red);
    auto& plane = Add(Mesh::Quad(), material);
    // Selects the right half of the texture, which is the red pixel.
    plane.propertyBlock.SetVector("_Coords", {0.5f, 0, 0.5f, 1});
    plane.Object().SetRotation(camera.Object().Rotation());
    plane.Object().SetLocalScale({6, 6, 1});

    // The corners at 0.45 are just inside the quad's edge at 0.5, and 0.55 is just above it.
    EXPECT_EQ(SeenAt(plane.Object().TransformPoint({-0.45f, -0.45f, 0})), Colors::Red);
    EXPECT_EQ(SeenAt(plane.Object().TransformPoint({0.45f, 0.45f, 0})), Colors::Red);
    EXPECT_NE(SeenAt(plane.Object().TransformPoint({0, 0.55f, 0})), Colors::Red);
}

TEST_F(DrawingTest, ParticlesAndTrailsShowUntilTheyAreOld)
{
    SceneObject& emitter = SceneObject::Create("Emitter");
    emitter.AddComponent<ParticleSystem>().settings = {.Burst = 1, .StartSpeed = 6, .StartColors = {Colors::Green}};
    SceneObject& comet = SceneObject::Create("Comet");
    comet.AddComponent<TrailRenderer>().time = 1;
    comet.SetPosition({-4, -2, 0});
    // At speed 6 the particle rises about 3 units in half a second, to the point sampled below.
    RunFor(0.5);
    // The jump from x = -4 to 4 leaves a trail between them, sampled at x = 2.
    comet.SetPosition({4, -2, 0});
    Step();
    EXPECT_EQ(SeenAt({0, 3, 0}), Colors::Green);
    EXPECT_GT(SeenAt({2, -2, 0}).R, 0.5f);

    // By now the trail is older than its time of 1 and the particle has outlived its default
    // lifetime, so nothing is drawn.
    RunFor(1);
    Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 0);
}

TEST_F(DrawingTest, ABrokenShaderIsReportedOnceAndDrawsNothing)
{
    Add(Mesh::Quad(), std::make_shared<Material>(std::make_shared<Shader>("Broken", "nonsense")));
    EXPECT_EQ(SeenAt({}), Colors::Black);
    EXPECT_EQ(SeenAt({}), Colors::Black);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THROW(Material::Create("Missing"), MissingReferenceException);
    EXPECT_THROW(Shader("Odd", "#pragma blend sideways"), FormatException);
}

TEST_F(DrawingTest, TheDebugOverlayKeepsOnlyTheClicksOnItsWindows)
{
    int clicks = 0;
    DebugOverlay& overlay = DebugOverlay::Instance();
    overlay.Gui.Add(this, [&] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({60, 50});
        ImGui::Begin("Tools", nullptr, ImGuiWindowFlags_NoDecoration);
        clicks += ImGui::Button("Go", {44, 34});
        ImGui::End();
    });
    // Lets the window be laid out before a pixel or a click is tested against it.
    Step(2);
    // ImGui counts y from the top and pictures from the bottom, so row 88 is about 12 below the
    // top edge, on the button.
    EXPECT_GT(Graphics::CaptureScreen()->GetPixel(12, 88).B, 0.3f);

    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up})
        EXPECT_TRUE(overlay.Consume(PointerEvent{phase, {30, 75}}));
    // Press and release arrive together, and ImGui can spread such events over several frames.
    Step(3);
    EXPECT_EQ(clicks, 1);
    // Y = 25 is 75 from the top, below the window's height of 50, so the press passes through. Its
    // release passes too, although it is over the window, as it belongs to that press.
    EXPECT_FALSE(overlay.Consume(PointerEvent{PointerPhase::Down, {30, 25}}));
    EXPECT_FALSE(overlay.Consume(PointerEvent{PointerPhase::Up, {30, 75}}));
}

} // namespace
} // namespace Engine
