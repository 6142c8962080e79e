/*
 * Checks what a canvas puts on the screen and how little work it does for it. Tests build graphics
 * through the rig, change them, and then either read pixels from a captured screen or count the
 * entries of a draw list. Other tests skip the screen and compare geometry that was moved with
 * geometry built afresh at the same pose. Many expected colours lie just inside and just outside
 * an edge, so sizes and positions must be changed together with the points that are read.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/drawing/CanvasRenderer.h"
#include "engine/ui/drawing/GraphicGeometry.h"
#include "engine/ui/drawing/SpritePages.h"
#include "tests/engine/support/CanvasRig.h"

namespace Engine {
namespace {

class CanvasDrawingTest : public Testing::EngineTest, public Testing::CanvasRig {
protected:
    // The backdrop covers the whole canvas, so a spot where nothing else is drawn reads as black.
    // It also counts in the draw calls: a test starts with one, not with none.
    CanvasDrawingTest() { Add<Image>("Backdrop", {}, {1080, 1920}).SetColor(Colors::Black); }

    static std::size_t DrawCalls()
    {
        // Collecting also brings the geometry up to date, so some tests call this for that effect
        // and ignore the count.
        DrawList list;
        Global<CanvasRenderer>().Collect(nullptr, list);
        return list.Entries().size();
    }

    /// At a point of the canvas.
    static void ExpectColor(Vector2 point, Color expected)
    {
        // The canvas has its origin in the middle and two units to a pixel, on a screen of 540 by
        // 960. The point (200, 100) is read at pixel (370, 530).
        const Vector2Int pixel = point / 2.0f + Vector2(270, 480);
        const Color actual = Graphics::CaptureScreen()->GetPixel(pixel.x, pixel.y);
        const Color error = actual - expected;
        // Alpha is left out. The tolerance is about 8 steps of 255 over the three channels
        // together, enough for rounding and blending.
        EXPECT_LT(glm::length(Vector3(error.R, error.G, error.B)), 0.03f)
            << "#" << actual.ToHexRgb() << " at " << point.x << ", " << point.y;
    }
};

TEST_F(CanvasDrawingTest, SpritesTextMasksAndGreyedButtonsShareOneDrawCall)
{
    // The rows differ in sprite, script, emoji and material, and lie under a mask, yet all of them
    // and the backdrop must end up in a single batch.
    SceneObject& list = Add<RectMask>("List").Object();
    for (int row = 0; row < 5; ++row) {
        auto& icon = Add<Image>("Icon", {}, {100, 100}, &list);
        icon.SetSprite(Sprite::FromEmoji("Gem", "💎"));
        icon.SetMaterial(UiMaterials::Desaturation());
        icon.GetMaterial()->SetFloat("_Desaturate", 1);
        Add<Text>("Label", {}, {100, 100}, &list).SetText("Row Ж 🙂");
    }
    EXPECT_EQ(DrawCalls(), 1u);

    // A raw image draws from its own texture, which is not on the shared page, and so costs a
    // second call.
    Add<RawImage>("Photo").SetTexture(Texture::Create(4, 4));
    EXPECT_EQ(DrawCalls(), 2u);
}

TEST_F(CanvasDrawingTest, OnlyWhatChangedIsBuiltAgain)
{
    auto& changing = Add<Text>("Changing");
    auto& moving = Add<Text>("Moving");
    changing.SetText("1");
    moving.SetText("Moving");
    // Builds both labels once, so that the counts taken next start from a settled state.
    DrawCalls();
    const auto builds = Global<CanvasRenderer>().GeometryBuilds();
    const int movingMesh = moving.MeshVersion();

    // Setting the same text again must not mark the label as changed.
    changing.SetText("1");
    Step();
    DrawCalls();
    EXPECT_EQ(Global<CanvasRenderer>().GeometryBuilds(), builds);

    changing.SetText("2");
    moving.GetRectTransform().SetAnchoredPosition({5, 5});
    Step();
    DrawCalls();
    // The changed label and the moved one count once each. The moved one needs new positions on
    // the screen, but its own mesh keeps its version.
    EXPECT_EQ(Global<CanvasRenderer>().GeometryBuilds(), builds + 2);
    EXPECT_EQ(moving.MeshVersion(), movingMesh);
}

TEST_F(CanvasDrawingTest, AGraphicChangedInPlaceShowsAmongItsNeighbours)
{
    auto& left = Add<Image>("Left", {-200, 0});
    auto& middle = Add<Image>("Middle");
    auto& right = Add<Image>("Right", {200, 0});
    left.SetColor(Colors::Red);
    middle.SetColor(Colors::Red);
    right.SetColor(Colors::White);
    ExpectColor({0, 0}, Colors::Red);

    // The same number of vertices in the same place among the others: recoloured, then moved.
    middle.SetColor(Colors::White);
    ExpectColor({-200, 0}, Colors::Red);
    // Has to follow the first capture after the change, since a later capture would have nothing
    // left to send. Six vertices are one quad, so neither neighbour was sent again.
    EXPECT_EQ(Graphics::Statistics().GeometryBytesSent, 6 * sizeof(CanvasVertex)) << "its two triangles alone";
    ExpectColor({0, 0}, Colors::White);
    middle.GetRectTransform().SetAnchoredPosition({0, 300});
    ExpectColor({0, 0}, Colors::Black);
    ExpectColor({0, 300}, Colors::White);
    ExpectColor({200, 0}, Colors::White);

    // The first of the three leaves the drawing while the second changes colour, so the remaining
    // ones must be found correctly without it.
    left.Object().SetActive(false);
    middle.SetColor(Colors::Red);
    ExpectColor({-200, 0}, Colors::Black);
    ExpectColor({0, 300}, Colors::Red);
    ExpectColor({200, 0}, Colors::White);
}

TEST_F(CanvasDrawingTest, AGraphicThatGainsAndLosesVerticesShowsAmongItsNeighbours)
{
    Add<Image>("Left", {-200, 0}).SetColor(Colors::Red);
    auto& dial = Add<Image>("Dial");
    Add<Image>("Right", {200, 0}).SetColor(Colors::Red);
    dial.SetType(ImageType::Filled);
    dial.SetFillMethod(FillMethod::Clockwise);

    // Grown beyond its place, then shrunk within the room it was given, then grown again within it.
    for (const float amount : {0.3f, 1.0f, 0.3f, 1.0f}) {
        dial.SetFillAmount(amount);
        // The dial is 100 units wide and fills clockwise from the top. An amount of 0.3 is 108
        // degrees and ends 18 degrees below the horizontal on the right. This point lies 11
        // degrees below it and is filled; the next lies 27 degrees below and is not.
        ExpectColor({40, -8}, Colors::White);
        ExpectColor({40, -20}, amount < 1 ? Colors::Black : Colors::White);
        // On the left side, which is reached by the full dial alone.
        ExpectColor({-40, 8}, amount < 1 ? Colors::Black : Colors::White);
        ExpectColor({-200, 0}, Colors::Red);
        ExpectColor({200, 0}, Colors::Red);
    }
}

/// Three quads side by side, from -150 to 150, each white or in a picture of its own.
class Strip : public Graphic {
public:
    void Paint(std::array<const Sprite*, 3> pictures)
    {
        // These are plain pointers, so the caller has to keep the sprites alive for as long as the
        // strip may be drawn.
        _pictures = pictures;
        // Has the mesh populated again, which is when the new pictures are read.
        SetVerticesDirty();
    }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override
    {
        for (std::size_t quad = 0; quad < _pictures.size(); ++quad)
            mesh.AddQuad({-150 + 100.0f * static_cast<float>(quad), -50, 100, 100}, {0, 0, 1, 1}, Colors::White,
                         {.Picture = _pictures[quad]});
    }

private:
    std::array<const Sprite*, 3> _pictures{};
};

TEST_F(CanvasDrawingTest, AGraphicRebuiltInItsRoomWithOtherPicturesOrMaterialIsDrawnWithThem)
{
    // Each picture has a texture of its own, so a change of picture between neighbouring quads is
    // also a change of draw call.
    const auto pictureIn = [](const char* name, Color color) {
        const TexturePtr pixels = Texture::Create(1, 1);
        pixels->Fill(color);
        return Sprite::FromTexture(name, pixels);
    };
    const SpritePtr red = pictureIn("Red", Colors::Red);
    const SpritePtr green = pictureIn("Green", Colors::Green);
    auto& strip = Add<Strip>("Strip");
    Add<Image>("After", {300, 0}).SetColor(Colors::Blue);

    // The same number of vertices each time, split between textures in other ways.
    const Sprite* const w = nullptr;
    const Sprite* const r = red.get();
    const Sprite* const g = green.get();
    const std::array<const Sprite*, 3> paintings[] = {
        {w, w, w}, {w, w, r}, {w, r, r}, {r, r, r}, {g, g, g}, {g, r, g}, {w, r, w}, {w, w, w}, {r, w, w},
    };
    // The strip is not created anew between paintings, so each one replaces the runs that the last
    // one left behind.
    for (std::size_t painting = 0; painting < std::size(paintings); ++painting) {
        const auto& pictures = paintings[painting];
        strip.Paint(pictures);
        // White shares the page with the backdrop and the image after the strip.
        std::size_t calls = 1;
        // Starts as white, because the backdrop is drawn before the strip.
        const Sprite* previous = w;
        for (std::size_t quad = 0; quad < pictures.size(); ++quad) {
            SCOPED_TRACE(testing::Message() << "painting " << painting << ", quad " << quad);
            ExpectColor({-100 + 100.0f * static_cast<float>(quad), 0}, pictures[quad] == r   ? Colors::Red
                                                                       : pictures[quad] == g ? Colors::Green
                                                                                             : Colors::White);
            // Adds one for each change of texture and remembers the current picture. For green,
            // red, green that makes three changes, and going back to white for the image after the
            // strip a fourth: five calls in all.
            calls += std::exchange(previous, pictures[quad]) != pictures[quad];
        }
        calls += previous != w;
        ExpectColor({300, 0}, Colors::Blue);
        EXPECT_EQ(DrawCalls(), calls) << "painting " << painting;
    }

    // Only the material changes, and the runs stay as they were.
    strip.Paint({r, r, r});
    // At its starting value this material hides the strip, so the black backdrop tells that the
    // material is in use.
    const MaterialPtr dissolve = UiMaterials::Dissolve();
    for (const bool own : {true, false, true}) {
        strip.SetMaterial(own ? dissolve : nullptr);
        ExpectColor({0, 0}, own ? Colors::Black : Colors::Red);
        ExpectColor({300, 0}, Colors::Blue);
        // The backdrop, the strip and the image after it. The red texture already separates the
        // strip, so its material adds no call.
        EXPECT_EQ(DrawCalls(), 3u);
    }
}

TEST_F(CanvasDrawingTest, AGraphicMovedAcrossTheEdgeOfItsMaskIsCut)
{
    SceneObject& window = Add<RectMask>("Window", {0, 300}).Object();
    auto& image = Add<Image>("Image", {}, {40, 40}, &window);
    image.SetColor(Colors::Red);
    ExpectColor({0, 300}, Colors::Red);

    // Within the mask it only moves; over its edge it must be cut again.
    image.GetRectTransform().SetAnchoredPosition({0, 25});
    // The image now spans 305 to 345 in height, inside the mask's 250 to 350, and has left the
    // mask's middle.
    ExpectColor({0, 300}, Colors::Black);
    ExpectColor({0, 330}, Colors::Red);
    image.GetRectTransform().SetAnchoredPosition({40, 0});
    // The image spans 20 to 60 across and the mask ends at 50, so 45 is still red and 55 is cut
    // away.
    ExpectColor({45, 300}, Colors::Red);
    ExpectColor({55, 300}, Colors::Black);

    // Out of sight and back.
    image.GetRectTransform().SetAnchoredPosition({200, 0});
    ExpectColor({200, 300}, Colors::Black);
    // Nothing is drawn between these two moves, so the renderer sees a single jump from out of
    // sight to the middle.
    image.GetRectTransform().SetAnchoredPosition({300, 0});
    image.GetRectTransform().SetAnchoredPosition({0, 0});
    ExpectColor({0, 300}, Colors::Red);
}

/// Two canvas units to a pixel, scaled and turned about the middle of the screen.
Matrix4x4 Pose(float scale, float degrees = 0, Vector2 offset = {})
{
    // The offset is in pixels, unlike the canvas units of the graphic. A scale of 1.1 gives 0.55
    // pixels to a unit.
    return Trs({270 + offset.x, 480 + offset.y, 0}, AngleAxis(degrees, {0, 0, 1}), {scale / 2, scale / 2, 1});
}

/// A label and a picture, built at rest.
class PlacedAgain : public CanvasDrawingTest {
protected:
    PlacedAgain()
    {
        auto& label = Add<Text>("Label", {}, {400, 100});
        label.SetText("Brimvale 42");
        auto& badge = Add<Image>("Badge", {}, {80, 80});
        badge.SetSprite(Sprite::FromEmoji("Gem", "💎"));
        // The order matters: a test takes the badge by its index, 1.
        _graphics = {&label, &badge};
    }

    /// Its pose has changed to `toScreen`.
    static bool Transform(GraphicGeometry& geometry, Graphic& graphic, const Matrix4x4& toScreen)
    {
        // Copies what the geometry was built from and raises the pose version alone, so that
        // nothing but the pose counts as changed. The inputs are stored afterwards even when the
        // geometry could not be placed.
        GraphicGeometry::Inputs inputs = geometry.From;
        ++inputs.PoseVersion;
        const bool placed = geometry.Transform(inputs, toScreen, graphic.GetMesh(), graphic.MainSprite());
        geometry.From = inputs;
        return placed;
    }

    /// Clipped to the screen, or to a mask of the same size.
    GraphicGeometry Built(Graphic& graphic, const Matrix4x4& toScreen, bool masked = false)
    {
        GraphicGeometry geometry;
        // Build takes no clip as an argument, so the clip and the mask flag are set beforehand.
        // The rectangle is the whole screen in pixels.
        geometry.From.Clip = {0, 0, 540, 960};
        geometry.From.Masked = masked;
        geometry.Build(graphic.GetMesh(), graphic.MainSprite(), toScreen, _pages);
        return geometry;
    }

    // Shared by all builds of a test. Texture coordinates are compared exactly, which needs both
    // geometries to find a sprite at the same place on the same page.
    SpritePages _pages;
    std::array<Graphic*, 2> _graphics{};
};

TEST_F(PlacedAgain, AScaledTurnedOrMovedGraphicLiesWhereABuildWouldPutIt)
{
    // Pulsing and bobbing back and forth many times, then at rest where it was built.
    std::vector<std::tuple<float, float, Vector2>> poses;
    // The 300 rounds of five poses move the same geometry 1500 times, so that rounding errors
    // would show if they added up from pose to pose.
    for (int beat = 0; beat < 300; ++beat)
        poses.insert(poses.end(), {{1.08f, 0, {}},
                                   {1.08f, 0, {3.5f, -12.25f}},
                                   {0.93f, -7, {}},
                                   {0.93f, -7, {-40, 0.1f}},
                                   {1.021f, 33.3f, {}}});
    poses.emplace_back(1, 0, Vector2{});
    for (Graphic* graphic : _graphics) {
        GraphicGeometry moved = Built(*graphic, Pose(1));
        // Without vertices the comparison below would pass without comparing anything.
        ASSERT_FALSE(moved.Vertices.empty());
        for (std::size_t pose = 0; pose < poses.size(); ++pose) {
            const auto [scale, degrees, offset] = poses[pose];
            ASSERT_TRUE(Transform(moved, *graphic, Pose(scale, degrees, offset))) << scale << " " << degrees;
            // Every pose is applied, but a fresh build is compared for the first five and the last
            // one alone. The last is the pose at rest, reached after all the others.
            if (pose >= 5 && pose + 1 < poses.size())
                continue;
            const GraphicGeometry fresh = Built(*graphic, Pose(scale, degrees, offset));
            ASSERT_EQ(moved.Vertices.size(), fresh.Vertices.size());
            for (std::size_t i = 0; i < fresh.Vertices.size(); ++i) {
                EXPECT_LT(glm::distance(moved.Vertices[i].Position, fresh.Vertices[i].Position), 1e-4f) << i;
                EXPECT_EQ(moved.Vertices[i].Uv, fresh.Vertices[i].Uv) << i;
                EXPECT_NEAR(moved.Vertices[i].Shading.x, fresh.Vertices[i].Shading.x, 1e-4f) << i;
                EXPECT_NEAR(moved.Vertices[i].Shading.y, fresh.Vertices[i].Shading.y, 1e-4f) << i;
            }
        }
    }
}

TEST_F(PlacedAgain, AGraphicIsBuiltAgainWhenItsPictureChangesSizeOrTheClipCutsIt)
{
    Graphic& badge = *_graphics[1];
    Matrix4x4 tilted = Pose(1);
    // Makes the fourth coordinate depend on x, so the matrix is no longer a mere move, turn and
    // scale.
    tilted[0][3] = 1e-4f;
    // Each case gives the new pose, whether the clip is a mask, and whether moving the vertices is
    // enough. The badge is 40 pixels wide; an offset of 260 puts it at 510 to 550, across the edge
    // at 540. The same pose is accepted at the screen's edge and refused at a mask's, where the
    // vertices themselves must be cut.
    const std::tuple<const char*, Matrix4x4, bool, bool> cases[] = {
        {"a little larger", Pose(1.1f), false, true},
        {"turned", Pose(1, 90), false, true},
        {"at half the size", Pose(0.5f), false, false},
        {"across the screen's edge, which the device cuts at", Pose(1, 0, {260, 0}), false, true},
        {"across a mask's edge", Pose(1, 0, {260, 0}), true, false},
        {"out of sight", Pose(1, 0, {1000, 0}), false, false},
        {"in perspective", tilted, false, false},
    };
    for (const auto& [what, toScreen, masked, placed] : cases) {
        GraphicGeometry geometry = Built(badge, Pose(1), masked);
        const std::vector<CanvasVertex> before = geometry.Vertices;
        EXPECT_EQ(Transform(geometry, badge, toScreen), placed) << what;
        // A refusal must leave the old vertices as they were.
        if (!placed)
            EXPECT_EQ(geometry.Vertices.front().Position, before.front().Position) << what;
    }

    // A picture among letters must keep its size as much as one alone.
    auto& greeting = Add<Text>("Greeting", {}, {400, 100});
    greeting.SetText("Hello 💎");
    for (const auto& [scale, placed] : {std::pair(1.01f, true), std::pair(0.5f, false)}) {
        // Built anew for each scale, so both are measured from the pose at rest.
        GraphicGeometry geometry = Built(greeting, Pose(1));
        EXPECT_EQ(Transform(geometry, greeting, Pose(scale)), placed) << scale;
    }

    // Built out of sight, it stays out of sight without being built.
    GraphicGeometry hidden = Built(badge, Pose(1, 0, {1000, 0}));
    EXPECT_TRUE(hidden.Vertices.empty());
    // At twice the size and turned, the badge reaches about 57 pixels from its centre at 1270,
    // still far beyond the edge at 540.
    EXPECT_TRUE(Transform(hidden, badge, Pose(2, 45, {1000, 0})));
    // Back in view there are no vertices to move, so a build is needed.
    EXPECT_FALSE(Transform(hidden, badge, Pose(1)));
}

TEST_F(CanvasDrawingTest, MasksGroupsAndMaterialsShowWithoutBeingTold)
{
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // Here the canvas is drawn through a camera, and the points must still fall on the same
    // pixels.
    camera.orthographic = true;
    GetCanvas().SetRenderMode(RenderMode::ScreenSpaceCamera);
    GetCanvas().SetWorldCamera(&camera);

    SceneObject& window = Add<RectMask>("Window", {0, 300}).Object();
    auto& image = Add<Image>("Image", {}, {400, 400}, &window);
    image.SetColor(Colors::Red);
    image.SetMaterial(UiMaterials::Desaturation());
    // The mask reaches 50 units from its centre at (0, 300), so 46 is inside and 54 outside,
    // although the image is far larger.
    ExpectColor({46, 346}, Colors::Red);
    ExpectColor({54, 346}, Colors::Black);

    // The mask now reaches 100 units to each side and takes in the point that was cut. Half alpha
    // over black leaves half the red.
    RectTransform::Of(window).SetSizeDelta({200, 100});
    window.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    ExpectColor({54, 346}, {0.5f, 0, 0});

    image.GetMaterial()->SetFloat("_Desaturate", 1);
    // Without saturation red is a grey of about 0.3, and the group's alpha halves it.
    ExpectColor({54, 346}, {0.15f, 0.15f, 0.15f});
    image.Object().SetActive(false);
    ExpectColor({54, 346}, Colors::Black);
}

TEST_F(CanvasDrawingTest, FilledImagesShowTheirShare)
{
    auto& image = Add<Image>("Bar");
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.3f);
    // Each method has a filled point and an empty one. The bar runs from -50 to 50, so 30 percent
    // from the left ends at -20: -24 is filled and -16 is not. The round methods start at the top
    // and cover 108 degrees.
    const std::tuple<FillMethod, Vector2, Vector2> cases[] = {
        {FillMethod::FromLeft, {-24, 0}, {-16, 0}},   {FillMethod::FromRight, {24, 0}, {16, 0}},
        {FillMethod::FromBottom, {0, -24}, {0, -16}}, {FillMethod::FromTop, {0, 24}, {0, 16}},
        {FillMethod::Clockwise, {40, -8}, {40, -20}}, {FillMethod::CounterClockwise, {-40, -8}, {40, 40}},
    };
    for (const auto& [method, filled, empty] : cases) {
        image.SetFillMethod(method);
        ExpectColor(filled, Colors::White);
        ExpectColor(empty, Colors::Black);
    }
}

TEST_F(CanvasDrawingTest, VignetteAndDissolveFollowTheirProperties)
{
    auto& cover = Add<Image>("Cover", {}, {1080, 1920});
    cover.SetMaterial(UiMaterials::Vignette());
    ExpectColor({0, 0}, Colors::White);
    // The bounds are in screen pixels: 270 to 370 and 480 to 580 are 0 to 200 on the canvas in
    // both directions. Inside them the cover lets the backdrop through.
    cover.GetMaterial()->SetVector("_TargetBounds", {270, 480, 370, 580});
    ExpectColor({50, 100}, Colors::Black);
    ExpectColor({-100, 100}, Colors::White);

    // Two pixels stretched over the bounds, meeting at 100 on the canvas. The hole stays open
    // under the white right half and closes under the left.
    const TexturePtr rightHalf = Texture::Create(2, 1);
    rightHalf->SetPixel(1, 0, Colors::White);
    cover.GetMaterial()->SetMainTexture(rightHalf);
    ExpectColor({20, 100}, Colors::White);
    ExpectColor({180, 100}, Colors::Black);

    cover.SetColor(Colors::Red);
    cover.SetMaterial(UiMaterials::Dissolve());
    // Nothing shows at the starting value, and the whole cover does at 2. The points lie near
    // opposite corners.
    ExpectColor({-530, -950}, Colors::Black);
    cover.GetMaterial()->SetFloat("_Solve", 2);
    ExpectColor({530, 950}, Colors::Red);
}

TEST_F(CanvasDrawingTest, ParticlesAreDrawnInCanvasUnitsUntilTheyDie)
{
    ParticleSystem& system = Add<UiParticles>("Burst", {200, 0}).System();
    // A single particle rises from (200, 0) at 200 units a second, so after half a second it is
    // centred at (200, 100), with a size of 60 around it.
    system.settings = {.Burst = 1, .StartSpeed = 200, .StartSize = 60, .StartColors = {Colors::Green}};
    system.Play();
    RunFor(0.5);
    ExpectColor({200, 100}, Colors::Green);
    RunFor(1);
    ExpectColor({200, 100}, Colors::Black);
}

TEST_F(CanvasDrawingTest, SpritesArePaintedWhenFirstSeenAndSurviveRepacking)
{
    int paintings = 0;
    // Spans 4000 to 6000 across, while the canvas ends at 540, so the sprite is not needed yet.
    auto& image = Add<Image>("Image", {5000, 0}, {2000, 2000});
    image.SetSprite(Sprite::Painted("Red", {8, 8}, [&](Texture& pixels) {
        ++paintings;
        pixels.Fill(Colors::Red);
    }));
    DrawCalls();
    EXPECT_EQ(paintings, 0);

    image.GetRectTransform().SetAnchoredPosition({0, 0});
    auto& hog = Add<Image>("Hog", {}, {2048, 2048});
    // Two of these fill a page, and five pages are more than are kept.
    for (int sprite = 0; sprite < 8; ++sprite) {
        // A sprite without a painter stays transparent. The hog lies over the red image and must
        // not hide it in the last check.
        hog.SetSprite(Sprite::Painted("Clear", {1022, 1022}, nullptr));
        DrawCalls();
    }
    EXPECT_EQ(DrawCalls(), 2u);
    // The pages are tidied during a step: the same picture needs two calls before it and one
    // after.
    Step();
    EXPECT_EQ(DrawCalls(), 1u);
    ExpectColor({0, 0}, Colors::Red);
    // The red pixels were carried along, not painted a second time.
    EXPECT_EQ(paintings, 1);
}

TEST_F(CanvasDrawingTest, AnUnknownEmojiIsReported)
{
    // A sprite comes back even so, and the failure is told through the log. The error has to be
    // taken, or the fixture would fail the test at its end.
    EXPECT_TRUE(Sprite::FromEmoji("Letter", "x"));
    EXPECT_TRUE(TakeError("no emoji"));
}

} // namespace
} // namespace Engine
