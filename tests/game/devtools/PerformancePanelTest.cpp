/*
 * Drives a panel that spawns buildings from templates and switches their quality, batching and
 * level of detail through its button handlers. The fixture builds the camera, labels and panel by
 * hand, and each test then supplies the templates before it spawns or toggles anything. Results
 * are read from the created buildings, their renderers, the batch roots and the settings label.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/devtools/view/PerformancePanelPresenter.h"
#include "tests/zavcore/support/CoreTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using Engine::SceneObject;
using Engine::Template;
using Panel = PerformancePanelPresenter;

class PerformancePanelTest : public CoreTest {
public:
    // Starts the context first, then hangs an orthographic main camera 200 units back from a
    // turned anchor. The labels and the standard material are wired here because no prefab fills
    // the panel's fields.
    PerformancePanelTest()
    {
        Context().Start();
        SceneObject& anchor = SceneObject::Create("CameraAnchor");
        anchor.SetRotation(Engine::Euler(35, -45, 0));
        auto& camera = anchor.CreateChild("Camera").AddComponent<Engine::Camera>();
        camera.orthographic = true;
        camera.isMain = true;
        camera.Object().SetLocalPosition({0, 0, -200});
        SceneObject& root = SceneObject::Create("PerformancePanel");
        panel = &root.AddComponent<Panel>();
        for (auto* label : {&panel->txtFps, &panel->txtSpawnedEntities, &panel->txtSettings})
            *label = &root.CreateChild("Label").AddComponent<Engine::Text>();
        panel->standardMaterialBuildings = Engine::Material::Create("Unlit");
    }

    // Builds a cube whose material carries the given name, the one thing that sets two such
    // templates apart. The builder runs at spawn time, after the parameter is gone, so it has to
    // capture the name by copy.
    static Template WithMesh(std::string materialName)
    {
        return {materialName, [materialName](SceneObject& root) {
                    auto material = Engine::Material::Create("Unlit")->Clone();
                    material->SetName(materialName);
                    root.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Cube(), material);
                }};
    }

    // Indexes follow the order of the created buildings. The renderer is dereferenced unchecked,
    // so this suits templates from WithMesh but not the empty one.
    Engine::MeshRenderer& Body(std::size_t index) const
    {
        return *panel->CreatedBuildings()[index]->GetComponent<Engine::MeshRenderer>();
    }

    Engine::Handle<Panel> panel;
};

TEST_F(PerformancePanelTest, BuildingsWithoutAMeshAreRecreatedOnlyOncePerQualityChange)
{
    // An empty builder leaves nothing whose material could be swapped. Two toggles lead from the
    // starting quality to Low, and the count must stay at 3 instead of growing with each
    // recreation.
    panel->buildingsToSpawn = {Template("Empty", [](SceneObject&) {})};
    panel->SpawnBuildings(3);
    ASSERT_EQ(panel->CreatedBuildings().size(), 3u);

    panel->OnBtToggleQuality();
    panel->OnBtToggleQuality();
    EXPECT_EQ(panel->CreatedBuildings().size(), 3u);
    EXPECT_EQ(panel->quality, Panel::EQuality::Low);
}

TEST_F(PerformancePanelTest, QualityStepsSwapMaterialsAndGlassStaysClearAboveLow)
{
    // Both templates have the same mesh, so the different treatment of the second building comes
    // from the name ShopGlass. At the starting quality it lacks the opaque keyword.
    panel->buildingsToSpawn = {WithMesh("Brick"), WithMesh("ShopGlass")};
    panel->SpawnBuildings(2);
    EXPECT_NE(Body(0).SharedMaterial(), Body(1).SharedMaterial());
    EXPECT_TRUE(Body(0).SharedMaterial()->IsKeywordEnabled(Panel::KeywordUseCubeMap));
    EXPECT_TRUE(Body(0).SharedMaterial()->IsKeywordEnabled(Panel::KeywordOpaque));
    EXPECT_FALSE(Body(1).SharedMaterial()->IsKeywordEnabled(Panel::KeywordOpaque));
    EXPECT_EQ(Body(1).SharedMaterial()->Queue(), 3000);

    panel->OnBtToggleQuality();
    EXPECT_EQ(Body(0).SharedMaterial(), panel->standardMaterialBuildings);

    // The position is kept as a value, since it must still be comparable after the second toggle,
    // when the buildings may have been recreated.
    const auto before = panel->CreatedBuildings()[1]->Position();
    panel->OnBtToggleQuality();
    ASSERT_EQ(panel->CreatedBuildings().size(), 2u);
    EXPECT_EQ(panel->CreatedBuildings()[1]->Position(), before);
    EXPECT_NE(Body(0).SharedMaterial(), panel->standardMaterialBuildings);
    // At Low the glass is drawn opaque like the rest and casts no shadow.
    EXPECT_TRUE(Body(1).SharedMaterial()->IsKeywordEnabled(Panel::KeywordOpaque));
    EXPECT_EQ(Body(1).shadowCastingMode, Engine::ShadowCastingMode::Off);
}

TEST_F(PerformancePanelTest, BatchingGroupsBuildingsAndTogglingBackRestoresTheirMeshes)
{
    panel->buildingsToSpawn = {WithMesh("Brick")};
    // Groups hold up to 100 buildings, so 130 give one full root and one with the remaining 30.
    panel->SpawnBuildings(130);
    // Building 129 is the last of the partly filled group. Its mesh is remembered to prove that it
    // comes back when batching ends.
    const auto ownMesh = Body(129).SharedMesh();

    panel->OnBtToggleBatchSize();
    ASSERT_EQ(panel->BatchRoots().size(), 2u);
    EXPECT_EQ(panel->BatchRoots()[0]->Name(), "BatchRoot_0");
    EXPECT_EQ(panel->BatchRoots()[0]->Children().size(), 100u);
    EXPECT_EQ(panel->BatchRoots()[1]->Children().size(), 30u);
    EXPECT_THAT(panel->txtSettings->GetText(), ::testing::HasSubstr("Batch: 100"));

    panel->OnBtToggleBatchSize();
    EXPECT_TRUE(panel->BatchRoots().empty());
    EXPECT_EQ(Body(129).SharedMesh(), ownMesh);
    EXPECT_THAT(panel->txtSettings->GetText(), ::testing::HasSubstr("Batch: None"));
}

TEST_F(PerformancePanelTest, SpawningAfterADeleteRepeatsTheLayout)
{
    panel->buildingsToSpawn = {WithMesh("Brick")};
    panel->SpawnBuildings(25);
    // Positions are copied out because the buildings themselves are deleted before the comparison.
    // A layout that carried on from the previous spawn would shift the second round.
    std::vector<Engine::Vector3> first;
    for (const auto& building : panel->CreatedBuildings())
        first.push_back(building->Position());
    panel->OnBtDeleteAllBuildings();
    panel->SpawnBuildings(25);
    for (std::size_t index = 0; index < first.size(); ++index)
        EXPECT_EQ(panel->CreatedBuildings()[index]->Position(), first[index]);
}

TEST_F(PerformancePanelTest, TheLevelOfDetailAlternatesBetweenNoneAndTheSecond)
{
    // One template serves both lists, so either level has something to spawn.
    panel->buildingsToSpawn = panel->buildingsToSpawnLod1 = {WithMesh("Brick")};
    panel->OnBtToggleLod();
    EXPECT_EQ(panel->lod, Panel::ELod::Lod1);
    panel->OnBtToggleLod();
    EXPECT_EQ(panel->lod, Panel::ELod::None);
}

} // namespace
} // namespace Testing
