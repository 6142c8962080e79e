/*
 * Pins down canvas rectangles, scaling, pointer hits and image meshes by building small scenes and
 * comparing worked-out numbers. The numbers rest on a canvas of 1080 x 1920 units drawn at scale
 * 0.5 on a 540 x 960 screen, so lengths in units are halved to get pixels. Hit tests go through
 * Hits, which turns a raycast into a list of names, while geometry tests read rectangles,
 * positions or vertices directly. Scaler, screen and camera changes are followed by a Step where
 * the frame has to pick them up.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycast.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/support/CanvasRig.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public Testing::EngineTest, public Testing::CanvasRig {
protected:
    // Keeps the order in which RaycastGraphics returns the graphics, because the tests compare
    // front-to-back order and not just membership.
    static std::vector<std::string> Hits(Vector2 point)
    {
        std::vector<std::string> names;
        for (const Graphic* graphic : RaycastGraphics(point))
            names.push_back(graphic->Object().Name());
        return names;
    }

    // In screen pixels, as raycasts expect, not in canvas units.
    const Vector2 Centre{270, 480};
};

// Compares the lower corner and the size by distance, so errors in x and y share one tolerance of
// 0.02 pixels.
void ExpectNear(const Rect& actual, const Rect& expected)
{
    EXPECT_LT(glm::distance(actual.Min(), expected.Min()), 0.02f) << actual.X << ", " << actual.Y;
    EXPECT_LT(glm::distance(actual.Size(), expected.Size()), 0.02f) << actual.Width << " x " << actual.Height;
}

TEST_F(CanvasTest, AnchoredAndLocalPositionStayInStep)
{
    RectTransform& rect = RectTransform::Of(Root().CreateChild("Badge"));
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition({-40, -60});
    // The anchor is the canvas's upper right corner, (540, 960) from its centre: 540 - 40 = 500
    // and 960 - 60 = 900.
    EXPECT_EQ(rect.Object().LocalPosition(), Vector3(500, 900, 0));

    rect.Object().SetLocalPosition({440, 760, 3});
    // The same sum backwards: 440 - 540 = -100 and 760 - 960 = -200. The depth of 3 has no place
    // in the anchored position, yet must survive the resize below.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-100, -200));

    Screen::SetSize(540, 1080);
    Step();
    // The scale stays 0.5, so the canvas becomes 2160 units high and its corner moves to y = 1080:
    // 1080 - 200 = 880.
    EXPECT_EQ(rect.Object().LocalPosition(), Vector3(440, 880, 3));
}

TEST_F(CanvasTest, StretchedRectanglesFollowTheirParent)
{
    RectTransform& panel = Add<Image>("Panel", {100, 0}, {400, 200}).GetRectTransform();
    RectTransform& inner = RectTransform::Of(panel.Object().CreateChild("Inner"));
    inner.Stretch(10);
    panel.SetPivot({0, 0});
    panel.SetSizeDelta({200, 100});
    // A new pivot leaves the anchored position alone, so the panel's lower left corner is now at
    // 270 + 100 / 2 = 320 and 480. The margin of 10 units is 5 pixels on each side of a 100 x 50
    // panel.
    ExpectNear(inner.ScreenRect(), {325, 485, 90, 40});

    inner.Object().SetParent(&Root());
    // A plain SetParent keeps the margins, so the rectangle stretches over its new parent: 1080 -
    // 20 by 1920 - 20.
    EXPECT_EQ(inner.Size(), Vector2(1060, 1900));

    const Rect before = panel.ScreenRect();
    RectTransform& elsewhere = Add<Image>("Elsewhere", {-300, 50}, {10, 10}).GetRectTransform();
    panel.Object().SetParent(&elsewhere.Object(), Keep::WorldPose);
    ExpectNear(panel.ScreenRect(), before);
    // Seen from Elsewhere at (-300, 50), the unchanged place (100, 0) is 100 + 300 and 0 - 50.
    EXPECT_EQ(panel.AnchoredPosition(), Vector2(400, -50));
}

TEST_F(CanvasTest, ScalerMatchesTheScreen)
{
    auto& scaler = *Root().GetComponent<CanvasScaler>();
    // The screen is 2 times the reference width and 0.5 times its height. A match of 0.5 gives the
    // geometric mean, sqrt(2 * 0.5) = 1, where a plain average would give 1.25. Expand takes the
    // smaller ratio and Shrink the larger; their match values would pick the opposite one, which
    // proves that they ignore it.
    const std::tuple<ScreenMatchMode, float, float> cases[] = {
        {ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {ScreenMatchMode::MatchWidthOrHeight, 1, 0.5f},
        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1},
        {ScreenMatchMode::Expand, 0, 0.5f},
        {ScreenMatchMode::Shrink, 1, 2},
    };
    for (const auto& [mode, match, expected] : cases) {
        scaler.ScaleWithScreenSize({270, 1920}, mode, match);
        EXPECT_FLOAT_EQ(GetCanvas().ScaleFactor(), expected);
        EXPECT_FLOAT_EQ(GetCanvas().GetRectTransform().Size().x, 540 / expected);
    }
}

TEST_F(CanvasTest, TheFirstScalerOnTheCanvasesObjectCountsUntilItGoes)
{
    const auto scalerOf = [&](float factor) -> CanvasScaler& {
        auto& scaler = Root().AddComponent<CanvasScaler>();
        scaler.SetSettings({.ScaleFactor = factor});
        return scaler;
    };
    auto& first = *Root().GetComponent<CanvasScaler>();
    auto& second = scalerOf(3);
    Step();
    EXPECT_FLOAT_EQ(GetCanvas().ScaleFactor(), 0.5f);

    first.SetEnabled(false);
    Step();
    // A disabled first scaler still holds its place: the scale falls back to 1, not to the second
    // scaler's 3.
    EXPECT_FLOAT_EQ(GetCanvas().ScaleFactor(), 1);
    first.DestroyComponent();
    Step();
    EXPECT_FLOAT_EQ(GetCanvas().ScaleFactor(), 3);

    second.DestroyComponent();
    Step();
    EXPECT_FLOAT_EQ(GetCanvas().ScaleFactor(), 1);
    scalerOf(2);
    Step();
    EXPECT_FLOAT_EQ(GetCanvas().ScaleFactor(), 2);
}

TEST_F(CanvasTest, CameraSpaceCanvasFillsItsCamerasView)
{
    auto& image = Add<Image>("Image", {200, -400}, {100, 60});
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    GetCanvas().SetRenderMode(RenderMode::ScreenSpaceCamera);
    GetCanvas().SetWorldCamera(&camera);
    GetCanvas().SetPlaneDistance(15);

    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        camera.Object().SetRotation(Euler(35, -45, 0));
        Step();
        // Centre at 270 + 100 and 480 - 200, size halved to 50 x 30. Both projections must give
        // the same rectangle, whatever the camera's rotation.
        ExpectNear(image.GetRectTransform().ScreenRect(), {345, 265, 50, 30});
        EXPECT_THAT(Hits({346, 294}), ElementsAre("Image"));
        EXPECT_THAT(Hits({344, 294}), IsEmpty());
    }
}

TEST_F(CanvasTest, HitsComeFrontFirst)
{
    auto& first = Add<Image>("First");
    Add<HitArea>("Child", {}, {100, 100}, &first.Object());
    auto& second = Add<Image>("Second");
    // Created last, so it would lead the list if it were a raycast target.
    Add<Image>("Decoration").SetRaycastTarget(false);
    EXPECT_THAT(Hits(Centre), ElementsAre("Second", "Child", "First"));

    first.Object().SetAsLastSibling();
    EXPECT_THAT(Hits(Centre), ElementsAre("Child", "First", "Second"));

    auto& nested = second.Object().AddComponent<Canvas>();
    // A nested canvas's sorting order counts for nothing until it overrides sorting; before that,
    // sibling order decides.
    nested.SetSortingOrder(1);
    EXPECT_THAT(Hits(Centre), ElementsAre("Child", "First", "Second"));
    nested.SetOverrideSorting(true);
    EXPECT_THAT(Hits(Centre), ElementsAre("Second", "Child", "First"));

    first.Object().DestroyImmediate();
    EXPECT_THAT(Hits(Centre), ElementsAre("Second"));
    second.Object().SetLocalScale(Vector3(0));
    EXPECT_THAT(Hits(Centre), IsEmpty());
}

TEST_F(CanvasTest, MasksGroupsAndDisabledCanvasesStopHits)
{
    SceneObject& window = Add<RectMask>("Window").Object();
    SceneObject& content = Add<Image>("Content", {}, {400, 400}, &window).Object();
    // Content alone would reach 100 pixels from the centre, so the miss at 30 is the mask's doing.
    EXPECT_THAT(Hits(Centre + 20.0f), ElementsAre("Content"));
    EXPECT_THAT(Hits(Centre + 30.0f), IsEmpty());

    auto& group = window.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    group.SetInteractable(false);
    // Neither transparency nor lost interactivity stops a hit; interaction is a separate question,
    // asked through AllowsInteraction.
    EXPECT_THAT(Hits(Centre), ElementsAre("Content"));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(content));
    group.SetBlocksRaycasts(false);
    EXPECT_THAT(Hits(Centre), IsEmpty());

    content.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    EXPECT_THAT(Hits(Centre), ElementsAre("Content"));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(content));
    GetCanvas().SetEnabled(false);
    EXPECT_THAT(Hits(Centre), IsEmpty());
}

TEST_F(CanvasTest, AGroupThatIsHitOnlyWhenOpaqueLetsPointersThroughUntilItsAlphaIsFull)
{
    Add<Image>("Below", {}, {400, 400});
    SceneObject& panel = Add<Image>("Panel", {}, {200, 200}).Object();
    Add<Image>("Button", {}, {100, 100}, &panel);
    auto& group = panel.AddComponent<CanvasGroup>();
    group.SetHitOnlyWhenOpaque(true);

    // Even 0.999 counts as not opaque, so a panel that is still fading in lets the pointer through
    // to Below.
    for (const float alpha : {0.0f, 0.04f, 0.5f, 0.999f}) {
        group.SetAlpha(alpha);
        EXPECT_THAT(Hits(Centre), ElementsAre("Below")) << alpha;
    }
    group.SetAlpha(1);
    EXPECT_THAT(Hits(Centre), ElementsAre("Button", "Panel", "Below"));
    group.SetBlocksRaycasts(false);
    EXPECT_THAT(Hits(Centre), ElementsAre("Below"));

    // Without the setting, a transparent group is hit as ever.
    group.SetBlocksRaycasts(true);
    group.SetHitOnlyWhenOpaque(false);
    group.SetAlpha(0);
    EXPECT_THAT(Hits(Centre), ElementsAre("Button", "Panel", "Below"));
}

TEST_F(CanvasTest, ImagesKeepTheirAspectAndTheirBorders)
{
    auto& image = Add<Image>("Image", {}, {200, 100});
    image.SetSprite(Sprite::Painted("Panel", {40, 40}, nullptr, {.Border = Vector4(10)}));
    image.SetPreserveAspect(true);
    // Vertex 2 is the quad's upper right corner. The square sprite fits into 200 x 100 as 100 x
    // 100, hence (50, 50).
    EXPECT_EQ(image.GetMesh().Vertices()[2].Position, Vector3(50, 50, 0));

    image.SetType(ImageType::Sliced);
    EXPECT_EQ(image.GetMesh().VertexCount(), 9 * 4);
    // Slicing fills the whole rectangle despite the preserved aspect. Vertex 2 now ends the lower
    // left patch: -100 + 10 and -50 + 10, with a texture coordinate of 10 / 40.
    EXPECT_EQ(image.GetMesh().Vertices()[2].Position, Vector3(-90, -40, 0));
    EXPECT_EQ(image.GetMesh().Vertices()[2].Uv0, Vector2(0.25f, 0.25f));

    image.GetRectTransform().SetSizeDelta({200, 10});
    // Two borders of 10 don't fit into a height of 10, so they are halved on both axes: -100 + 5
    // and -5 + 5.
    EXPECT_EQ(image.GetMesh().Vertices()[2].Position, Vector3(-95, 0, 0));
}

TEST_F(CanvasTest, MeshEffectsRunInOrderWhileEnabled)
{
    struct Stretch : MeshEffect {
        explicit Stretch(float shift) : Shift(shift) {}
        void ModifyMesh(VertexHelper& mesh) override
        {
            for (UiVertex& vertex : mesh.Vertices())
                vertex.Position.x = vertex.Position.x * 2 + Shift;
        }
        float Shift;
    };
    auto& image = Add<Image>("Image");
    auto& first = image.Object().AddComponent<Stretch>(1.0f);
    image.Object().AddComponent<Stretch>(7.0f);
    // The corner starts at x = 50: 50 * 2 + 1 = 101, then 101 * 2 + 7 = 209. The reverse order
    // would give 215. With the first effect off, 50 * 2 + 7 = 107.
    EXPECT_EQ(image.GetMesh().Vertices()[2].Position.x, 209);
    first.SetEnabled(false);
    EXPECT_EQ(image.GetMesh().Vertices()[2].Position.x, 107);
}

} // namespace
} // namespace Engine
