/*
 * Checks the generated world models and the icons painted from them. Template addresses come from
 * the view factories, fed by the building enumeration and the balance file, so a new building or
 * structure is tested without a change here. A shared helper instantiates each template and
 * measures its triangles and extent.
 */
#include "content/meshes/WorldArt.h"

#include "content/sprites/Sprites.h"
#include "engine/assets/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/features/building/view/BuildingViewFactory.h"
#include "game/features/structure/view/StructureViewFactory.h"
#include "schema/gamedesign-enums.pb.h"
#include "tests/engine/support/TestEngine.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Content {
namespace {

using namespace Engine;

class WorldArtTest : public Testing::EngineTest {
protected:
    WorldArtTest() { RegisterWorldArt(); }

    // A failed ASSERT leaves just this helper, so the caller's loop goes on and reports the other
    // addresses too.
    static void ExpectWithinBudgetAndPlot(const std::string& address)
    {
        constexpr int TriangleBudget = 1100;
        constexpr float Tallest = 24;
        SCOPED_TRACE(address);
        const auto source = Assets::Instance().Load<Template>(address);
        ASSERT_TRUE(source);

        int triangles = 0;
        Bounds bounds{};
        for (const MeshRenderer* renderer : source->Instantiate().GetComponentsInChildren<MeshRenderer>()) {
            triangles += renderer->SharedMesh()->TriangleCount();
            bounds.Encapsulate(renderer->WorldBounds());
        }
        // The farthest distance from the origin on each axis, in either direction. With x from -3
        // to 2 the reach is 3, so a model that is narrow enough but off centre still fails.
        const Vector3 reach = glm::max(bounds.Max(), -bounds.Min());
        // The lower bound catches a template that loads but is nearly empty, which would pass the
        // budget.
        EXPECT_GT(triangles, 100);
        EXPECT_LE(triangles, TriangleBudget);
        EXPECT_LE(std::max(reach.x, reach.z), PlotSize / 2);
        EXPECT_LE(reach.y, Tallest);
    }
};

TEST_F(WorldArtTest, EveryBuildingAndStructureKeepsToItsBudgetAndPlot)
{
    const auto& types = *BuildingType_descriptor();
    // The first value only stands for "none".
    for (int type = 1; type < types.value_count(); ++type)
        ExpectWithinBudgetAndPlot(Game::BuildingViewFactory::GetTemplatePath(types.value(type)->name()));

    const auto properties = nlohmann::json::parse(Resources::LoadText("balance/properties.json").value());
    // An empty list would let the loops below pass without a check.
    ASSERT_FALSE(properties.empty());
    for (const auto& property : properties) {
        for (const auto& structure : property.at("structures"))
            ExpectWithinBudgetAndPlot(
                Game::StructureViewFactory::GetTemplatePath(structure.at("name").get<std::string>()));
    }
}

TEST_F(WorldArtTest, AnIconIsPaintedFromItsMeshWithoutAGraphicsContext)
{
    // The fixture registers the world art alone, and the atlas is loaded from the sprites.
    RegisterSprites();
    const auto atlas = Assets::Instance().Load<SpriteAtlas>(Game::SpriteSheetCatalogue().BuildingIconAtlas.Address);
    const SpritePtr icon = atlas->GetSprite("BizAsset2");
    ASSERT_TRUE(icon);

    const Texture& pixels = *icon->GetTexture();
    // Opaque in the middle and clear in the corner: the model was drawn, and its background left
    // transparent.
    EXPECT_EQ(pixels.GetPixel(pixels.Width() / 2, pixels.Height() / 2).A, 1);
    EXPECT_EQ(pixels.GetPixel(0, 0).A, 0);
}

} // namespace
} // namespace Zavrinto::Content
