/*
 * Checks the mesh effects by reading back the triangles of one 100 × 40 image that is centred on
 * the origin. A test adds effect components to that image, and the mesh then passes through them
 * in the order in which they were added. Vertices 0, 1 and 2 of a quad are its lower left, upper
 * left and upper right corners.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"
#include "game/ui/effects/FxUiAtlasCoords.h"
#include "game/ui/effects/UiGradients.h"
#include "game/ui/effects/UiPositionEffects.h"
#include "game/ui/effects/UiTessellator.h"
#include "game/ui/effects/UiUvEffects.h"
#include "tests/engine/support/CanvasRig.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;

class MeshEffectsTest : public EngineTest {
protected:
    template <class Effect>
    Effect& Add()
    {
        return _image.Object().AddComponent<Effect>();
    }
    std::vector<UiVertex> Triangles() { return _image.GetMesh().TriangleStream(); }

private:
    CanvasRig _rig;
    Image& _image = _rig.Add<Image>("Image", {}, {100, 40});
};

TEST_F(MeshEffectsTest, AGradientColoursTheTessellatedGrid)
{
    auto& tessellator = Add<UiTessellator>();
    auto& gradient = Add<UiGradientSimple>();
    const auto vertices = Triangles();
    // The expected cells are 25 × 20, so 4 columns × 2 rows × 6 vertices make 48. Vertex 2 ends
    // the first cell at (-25, 0), half way up, where blue and red mix equally.
    ASSERT_EQ(vertices.size(), 48u);
    EXPECT_EQ(vertices[0].Color, Colors::Blue);
    EXPECT_EQ(vertices[2].Position, Vector3(-25, 0, 0));
    EXPECT_EQ(vertices[2].Uv0, Vector2(0.25f, 0.5f));
    EXPECT_EQ(vertices[2].Color, (Color{0.5f, 0, 0.5f, 1}));

    tessellator.tessellationSizeX = 0;
    // Marking the gradient dirty rebuilds the whole mesh, the tessellator's step included. A size
    // of 0 must end in 300 columns, not in a division by zero.
    gradient.NotifyDirty();
    EXPECT_EQ(Triangles().size(), 300u * 2 * 6);
}

TEST_F(MeshEffectsTest, TextureCoordinatesAreSpannedCroppedAndSwapped)
{
    Add<UiCreateUV1>();
    auto& modifier = Add<UiUvModifier>();
    modifier.SetUvRect({0, 0, 0.5f, 1});
    modifier.swapAxes = true;
    const UiVertex topLeft = Triangles()[1];
    EXPECT_EQ(topLeft.Uv1, Vector2(0, 0));
    EXPECT_EQ(topLeft.Uv0, Vector2(0.5f, 0));
}

TEST_F(MeshEffectsTest, EffectsApplyInOrder)
{
    Add<UiPositionOffset>().offset = {150, 20, 0};
    Add<UiVertexBending>();
    // The offset first moves the corner from (-50, -20) to (100, 0). An arc of 100 on a radius of
    // 100 is 1 radian, so x = 100 × sin 1 ≈ 84.1 and y = 100 × (cos 1 - 1) ≈ -46.
    const Vector3 bent = Triangles()[0].Position;
    EXPECT_NEAR(bent.x, 84.1, 0.1);
    EXPECT_NEAR(bent.y, -46, 0.1);
}

TEST_F(MeshEffectsTest, AtlasCoordinatesFollowTheSpriteWithinItsPage)
{
    auto& coords = Add<FxUiAtlasCoords>();
    Image& image = *coords.Object().GetComponent<Image>();
    coords.target = &image;
    const TexturePtr page = Texture::Create(256, 128);
    image.SetSprite(Sprite::FromTexture("Coin", page, Rect{64, 32, 128, 64}));
    Step();
    // The lower left corner is 64 of 256 across and 64 of 128 down, as v runs downwards.
    EXPECT_EQ(Triangles()[0].Uv1, Vector2(0.25f, 0.5f));
    EXPECT_EQ(Triangles()[0].Uv2, Vector2(0.25f, 0.5f));

    image.SetSprite(Sprite::FromTexture("Page", page));
    Step();
    EXPECT_EQ(Triangles()[0].Uv1, Vector2(0, 1));
    EXPECT_EQ(Triangles()[0].Uv2, Vector2(0, 1));
}

} // namespace

} // namespace Testing
