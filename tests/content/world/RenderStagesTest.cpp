/*
 * Tests the off-screen rendering of the world: billboards packed into a cached atlas, previews of
 * buildings and structures, reusable preview stages, and a delayed fade-in. Simple towers made of
 * cubes are rendered, read back and measured by the rectangle they cover. The atlas tests follow
 * its files through restarts, damage, failed writes and quiet spells. Each restart ends the scene,
 * so the stages must be built again before the next billboard or preview. Cells and pictures are
 * compared to tell a kept cache from a new one.
 */
#include "content/world/RenderStages.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/ui/RawImage.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/view/BuildingViewFactory.h"
#include "game/world/billboards/BillboardRenderManager.h"
#include "game/world/previews/AssetPreviewFactory.h"
#include "game/world/previews/DelayedImageFadeIn.h"
#include "game/world/previews/ObjectPreviewRendererService.h"
#include "tests/zavcore/support/CoreTest.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Content {
namespace {

using namespace Engine;
using namespace Game;

void BuildTower(SceneObject& root)
{
    // Placed off centre on purpose: with a cube one unit wide the block spans x from 0 to 6 and y
    // from 0 to 12.
    SceneObject& block = root.CreateChild("Block");
    block.SetLocalPosition({3, 6, 0});
    block.SetLocalScale({6, 12, 6});
    block.AddComponent<MeshRenderer>(Mesh::Cube(), Material::Create("Standard"));
}

/// Someone at work beside the tower, who belongs in the street but not in a picture of the building.
void BuildTowerWithPorter(SceneObject& root)
{
    BuildTower(root);
    SceneObject& porter = root.CreateChild("Porter");
    // Well clear of the tower, whose side ends at x = 6, so drawing the porter makes the picture
    // clearly wider.
    porter.SetLocalPosition({12, 1, 0});
    porter.AddComponent<Animator>();
    SceneObject& body = porter.CreateChild("Body");
    body.SetLocalScale({2, 2, 2});
    body.AddComponent<MeshRenderer>(Mesh::Cube(), Material::Create("Standard"));
}

struct RenderStages : Testing::CoreTest {
    RenderStages() { BuildStages(); }

    // Called by the constructor and again after every restart that is followed by more rendering.
    // The layers are defined before the stages that are built on them.
    void BuildStages()
    {
        Layers::Define(20, "BillboardSource");
        Layers::Define(21, "Building");
        AddBillboardStage(SceneManager::Instance().MainScene());
        camera = &AddPreviewCamera(SceneManager::Instance().MainScene());
    }

    // Makes a graphic from a template of the given name and turns it into a displayed billboard.
    // The name is what finds a picture again in the atlas; the guid is left empty unless a test
    // passes one. Moving the result out to the top level keeps its place in the world.
    BillboardRecord MakeBillboard(const std::string& name, const std::string& guid = {})
    {
        SceneObject& graphic = Template(name, BuildTower).Instantiate();
        graphic.AddComponent<BillboardGuidHolder>().Guid = guid;
        BillboardRecord record =
            SceneManager::Instance().FindObjectOfType<BillboardRenderManager>()->CreateBillboard(graphic, true).value();
        record.NewRoot->SetParent(nullptr, Keep::WorldPose);
        return record;
    }

    /// Where the preview camera sees anything.
    Rect Silhouette()
    {
        camera->cullingMask = Layers::Everything;
        // A size of 20 shows 40 units across 200 pixels, which is 5 pixels for each unit.
        camera->orthographicSize = 20;
        camera->targetTexture = RenderTexture::Create(200, 200);
        camera->Render();
        return BillboardHelper::GetCropRect(*camera->targetTexture->ReadBack());
    }

    void SaveAndRestart(const std::function<void()>& meanwhile)
    {
        // One second more than the delay, in steps of a quarter second, so the atlas is written
        // before anything else happens. The callback then touches the finished files, and the
        // restart reads them in that state.
        RunFor(BillboardAtlas::SerializeDelaySeconds + 1, 0.25);
        meanwhile();
        Restart();
        BuildStages();
    }

    Handle<Camera> camera;
};

TEST_F(RenderStages, ABillboardCoversWhatItsGraphicDid)
{
    // Without a shadow plane, the flat and the solid silhouette contain the tower alone.
    SceneManager::Instance().FindObjectOfType<BillboardRenderManager>()->optionalShadowPlaneTemplate = {};
    const BillboardRecord record = MakeBillboard("Tower");
    const Rect flat = Silhouette();
    record.NewRoot->GetComponent<BillboardSwitcher>()->SetDisplayedAsBillboard(false);
    const Rect solid = Silhouette();

    EXPECT_GT(solid.Height, 50);
    // Adds up how far both corners are apart. At 5 pixels for each unit, the limit of 4 is less
    // than one unit in total.
    EXPECT_LT(glm::distance(flat.Min(), solid.Min()) + glm::distance(flat.Max(), solid.Max()), 4);
    EXPECT_EQ(record.Planes.at(0)->Name(), "Billboard_Picture_Tower");
}

TEST_F(RenderStages, AGraphicAlreadyInTheAtlasSharesItsPictureWithoutARender)
{
    const BillboardRecord first = MakeBillboard("Tower");
    SceneObject& again = Template("Tower", BuildTower).Instantiate();
    SceneObject& block = again.Child(0);
    // A layer that rendering would not leave in place, so it serves as a trace of whether a render
    // took place.
    block.SetLayer(5);
    const BillboardRecord second =
        SceneManager::Instance().FindObjectOfType<BillboardRenderManager>()->CreateBillboard(again, false).value();

    EXPECT_EQ(block.Layer(), 5) << "a render would have moved it to the default layer";
    // The same coordinates and the same material together mean that the second tower uses the
    // first one's picture.
    EXPECT_EQ(second.Coords, first.Coords);
    EXPECT_EQ(second.Planes.at(0)->GetComponent<MeshRenderer>()->SharedMaterial(),
              first.Planes.at(0)->GetComponent<MeshRenderer>()->SharedMaterial());
    EXPECT_EQ(second.NewRoot->Name(), "Tower(Clone)");
    EXPECT_EQ(again.Name(), "original");
    EXPECT_TRUE(again.IsActiveSelf());
    // Created with false, so the solid graphic is on show and the flat planes wait, inactive.
    EXPECT_FALSE(second.Planes.at(0)->IsActiveSelf());
    EXPECT_FALSE(second.NewRoot->GetComponent<BillboardSwitcher>()->DisplayedAsBillboard());
}

TEST_F(RenderStages, EachDefinitionHasAMaterialPerPageQueuedAfterThoseOfEarlierPages)
{
    auto& manager = *SceneManager::Instance().FindObjectOfType<BillboardRenderManager>();
    // A second definition that shares the first one's template, so each billboard gets two planes
    // that differ in material.
    manager.definitions.push_back({"Glow", manager.definitions[0].Template, Material::Create("Billboard")});
    std::vector<BillboardRecord> records;
    // A page of 1024 pixels holds 4 x 4 cells of 256, so numbers 0 to 15 fill the first page and
    // number 16 opens the second.
    for (int i = 0; i < 17; ++i)
        records.push_back(MakeBillboard(std::to_string(i)));
    const auto materialOf = [&](int record, int plane) {
        return records[record].Planes.at(plane)->GetComponent<MeshRenderer>()->SharedMaterial();
    };

    EXPECT_EQ(records[16].Planes.at(1)->Name(), "Billboard_Glow_16");
    EXPECT_EQ(materialOf(0, 0), materialOf(15, 0));
    EXPECT_NE(materialOf(0, 0), materialOf(0, 1));
    EXPECT_NE(materialOf(0, 0), materialOf(16, 0));
    EXPECT_EQ(materialOf(16, 0)->MainTexture(), records[16].Texture);
    for (int plane = 0; plane < 2; ++plane) {
        EXPECT_EQ(materialOf(0, plane)->Queue(), manager.definitions[plane].Material->Queue());
        // The queue grows with the page: the first page keeps the definition's own value and the
        // second adds 1.
        EXPECT_EQ(materialOf(16, plane)->Queue(), manager.definitions[plane].Material->Queue() + 1);
    }
}

TEST_F(RenderStages, CellsAreKeptAcrossRestartsAndADamagedCacheIsDropped)
{
    const Vector4 firstCell = MakeBillboard("First").Coords;
    const Vector4 secondCell = MakeBillboard("Second").Coords;
    // Cells are 256 wide with a margin of one pixel on every side. The second cell therefore
    // starts at 256 + 1 = 257 and measures 256 - 2 = 254.
    EXPECT_EQ(secondCell * 1024.0f, Vector4(257, 1, 254, 254));
    EXPECT_EQ(MakeBillboard("First", "01234567-89ab-cdef-0123-456789abcdef").Coords, firstCell);
    SaveAndRestart([] {});
    // Asked for first after the restart. An empty atlas would have given it the first cell, so
    // getting its old one proves that the cache was read.
    EXPECT_EQ(MakeBillboard("Second").Coords, secondCell);

    // An index cut off in the middle, a page list with too little in it, and a picture that is no
    // picture. Each must cost the whole cache.
    const std::pair<const char*, const char*> damages[] = {{"BillboardAtlas_3.json", "{\"NumPages\": 1"},
                                                           {"BillboardAtlasPage_0.txt", "0"},
                                                           {"BillboardAtlasPage_0.png", "noise"}};
    for (const auto& [file, bytes] : damages) {
        SaveAndRestart([&] { Files::WriteAtomically(DataPath() / file, bytes); });
        // The file's name serves as a new billboard name that was never stored, so it gets the
        // first cell only if the old entries are gone.
        EXPECT_EQ(MakeBillboard(file).Coords, firstCell) << file;
    }
}

TEST_F(RenderStages, PicturesNotWrittenWhenTheSceneEndsAreDrawnAgainLater)
{
    const Vector4 firstCell = MakeBillboard("First").Coords;
    SaveAndRestart([] {});
    // The index and the page's text read as one string; a missing file counts as empty.
    const auto saved = [&] {
        return Files::Read(DataPath() / "BillboardAtlas_3.json").value_or("") +
               Files::Read(DataPath() / "BillboardAtlasPage_0.txt").value_or("");
    };
    const std::string before = saved();
    const Vector4 secondCell = MakeBillboard("Second").Coords;
    // Stops one second before the write would be due.
    RunFor(BillboardAtlas::SerializeDelaySeconds - 1, 0.25);
    Restart();
    EXPECT_EQ(saved(), before) << "nothing is written when the atlas goes before its delay is over";

    BuildStages();
    EXPECT_EQ(MakeBillboard("First").Coords, firstCell);
    // Nothing was stored for it, so it is drawn anew and lands in the next free cell, the same as
    // before.
    EXPECT_EQ(MakeBillboard("Second").Coords, secondCell);
    RunFor(BillboardAtlas::SerializeDelaySeconds + 1, 0.25);
    EXPECT_NE(saved(), before);
}

TEST_F(RenderStages, AfterAFailedWriteEveryPageIsWrittenAgain)
{
    for (int i = 0; i < 17; ++i)
        MakeBillboard(std::to_string(i));
    // A directory in the place of the second page's temporary file makes that write fail.
    std::filesystem::create_directory(DataPath() / "BillboardAtlasPage_1.png.tmp");
    RunFor(BillboardAtlas::SerializeDelaySeconds + 1, 0.25);
    EXPECT_FALSE(Files::Exists(DataPath() / "BillboardAtlasPage_0.png"));

    // Goes to the second page and sets off another write, which must now include the untouched
    // first page too.
    const Vector4 cell = MakeBillboard("Last").Coords;
    SaveAndRestart([] {});
    EXPECT_EQ(MakeBillboard("Last").Coords, cell);
    // The first page had been written before, so its pictures came back from the device.
    const TexturePtr firstPage = Texture::Decode(Files::Read(DataPath() / "BillboardAtlasPage_0.png").value_or(""));
    ASSERT_TRUE(firstPage);
    // Four rows of pictures cover almost all of the 1024 pixels, whereas a single row could not
    // exceed 256.
    EXPECT_GT(BillboardHelper::GetCropRect(*firstPage).Height, 900);
}

TEST_F(RenderStages, TheCacheIsWrittenOnceAfterAQuietSpellAndOnlyWhereItChanged)
{
    const auto index = DataPath() / "BillboardAtlas_3.json";
    const auto firstPage = DataPath() / "BillboardAtlasPage_0.png";
    for (int i = 0; i < 17; ++i) {
        MakeBillboard(std::to_string(i));
        // Each pause is shorter than the delay, so the wait keeps starting over while pictures
        // arrive.
        RunFor(0.75, 0.25);
    }
    RunFor(BillboardAtlas::SerializeDelaySeconds - 1, 0.25);
    EXPECT_FALSE(Files::Exists(index)) << "each picture restarts the wait";

    // An old date makes any rewrite of the first page visible, without relying on how finely the
    // file system tells times apart.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    SaveAndRestart([&] { std::filesystem::last_write_time(firstPage, longAgo); });
    // The first page is full, so this picture changes the second one alone.
    const Vector4 cell = MakeBillboard("Late").Coords;
    RunFor(BillboardAtlas::SerializeDelaySeconds + 1, 0.25);
    EXPECT_EQ(std::filesystem::last_write_time(firstPage), longAgo);
    EXPECT_GT(std::filesystem::last_write_time(DataPath() / "BillboardAtlasPage_1.png"), longAgo);

    Restart();
    BuildStages();
    EXPECT_EQ(MakeBillboard("Late").Coords, cell);
    // The second page already holds number 16 and Late, so the third column starts at 2 * 256 + 1
    // = 513.
    EXPECT_EQ(MakeBillboard("Later").Coords * 1024.0f, Vector4(513, 1, 254, 254)) << "the third cell of page 1";
}

TEST_F(RenderStages, AnIndexThatContradictsItselfDropsTheCache)
{
    const auto index = DataPath() / "BillboardAtlas_3.json";
    // Each change leaves readable JSON whose entries no longer fit together or hold a malformed
    // guid. Three of them touch the entry at position 1, so the index must list at least two.
    const std::function<void(nlohmann::ordered_json&)> damages[] = {
        [](auto& json) { json["Entries"].erase(0); },
        [](auto& json) { json["Entries"][1]["AtlasPageIndex"] = 1; },
        [](auto& json) { json["Entries"][1]["AtlasIndex"] = 7; },
        [](auto& json) { json["Entries"][1]["Guid"] = "not a guid"; },
    };
    const Vector4 firstCell = MakeBillboard("A").Coords;
    MakeBillboard("B");
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        SaveAndRestart([&] {
            auto json = nlohmann::ordered_json::parse(Files::Read(index).value());
            damages[i](json);
            Files::WriteAtomically(index, json.dump());
        });
        // A name not used before, so it takes the first cell only when the cache has been dropped.
        EXPECT_EQ(MakeBillboard("C" + std::to_string(i)).Coords, firstCell) << i;
        // Gives the index its second entry again for the next round's damage.
        MakeBillboard("D" + std::to_string(i));
    }
}

TEST_F(RenderStages, PreviewsOfOneFrameEachHaveTheirOwnFramingAndPooledOnesThePoolsSize)
{
    Assets::Instance().RegisterTemplate("tower", {"Tower", BuildTower});
    Context().BindInstance(*camera).WithId("PreviewCamera");
    const auto factory = Context().Create<StructurePreviewFactory>();
    const Vector3 rest = camera->Object().LocalPosition();
    // Shifts the view sideways by 8 units in the camera's own direction, whichever way it is
    // turned.
    const Vector3 aside = camera->Object().Right() * 8.0f;
    std::vector<RenderTexturePtr> pictures;
    const auto keep = [&](const RenderTexturePtr& target) { pictures.push_back(target); };
    // Both requests are made before a frame passes, so the one camera must be framed separately
    // for each.
    factory->CreatePreview({"tower", 16}, {512, 512}, true, {this, keep});
    factory->CreatePreview({"tower", 16, aside}, {512, 512}, true, {this, keep});
    Step(2);

    ASSERT_EQ(pictures.size(), 2u);
    // 512 was asked for, but a pooled target comes in the pool's own size of 256.
    EXPECT_EQ(pictures[0]->Size(), Vector2(256, 256));
    const Rect centred = BillboardHelper::GetCropRect(*pictures[0]->ReadBack());
    const Rect shifted = BillboardHelper::GetCropRect(*pictures[1]->ReadBack());
    EXPECT_GT(centred.Height, 20);
    // Moving the camera to the right moves the tower to the left in the picture. At 256 / 32 = 8
    // pixels for each unit, that is 64 pixels.
    EXPECT_NEAR(centred.X - shifted.X, 8 * 256 / 32.0f, 3) << "eight units of a view 32 units across";
    EXPECT_EQ(camera->Object().LocalPosition(), rest);
}

TEST_F(RenderStages, APreviewOfAMissingTemplateClearsItsTarget)
{
    Assets::Instance().RegisterTemplate("tower", {"Tower", BuildTower});
    Context().BindInstance(*camera).WithId("PreviewCamera");
    const auto factory = Context().Create<StructurePreviewFactory>();
    RenderTexturePtr picture;
    factory->CreatePreview({"tower", 16}, {64, 64}, false,
                           {this, [&](const RenderTexturePtr& target) { picture = target; }});
    Step(2);
    // Proves that the target holds a picture first, so finding it empty later means that it was
    // cleared.
    EXPECT_GT(BillboardHelper::GetCropRect(*picture->ReadBack()).Height, 20);

    factory->Fill({"nothing", 16}, picture, nullptr);
    Step(2);
    EXPECT_TRUE(TakeError("nothing"));
    EXPECT_EQ(BillboardHelper::GetCropRect(*picture->ReadBack()), Rect());
}

TEST_F(RenderStages, ABuildingPreviewLeavesItsCharactersOutAndHasAFixedFrame)
{
    BuildingDefinition building;
    building.SetAssetId("tower");
    // The same tower and porter are registered for both factories, so any difference in the
    // pictures comes from the factory.
    Assets::Instance().RegisterTemplate(BuildingViewFactory::GetTemplatePath("tower"), {"Tower", BuildTowerWithPorter});
    Assets::Instance().RegisterTemplate("tower with porter", {"Tower", BuildTowerWithPorter});
    Context().BindInstance(*camera).WithId("PreviewCamera");
    std::vector<RenderTexturePtr> pictures;
    const auto keep = [&](const RenderTexturePtr& target) { pictures.push_back(target); };
    const auto buildings = Context().Create<BuildingPreviewFactory>();
    const auto structures = Context().Create<StructurePreviewFactory>();
    buildings->FillOrCreate(building, {100, 100}, nullptr, false, {this, keep});
    Step(2);
    // Checked before the structure's preview, which asks for 16 itself and would hide a wrong
    // frame.
    EXPECT_EQ(camera->orthographicSize, 16);
    structures->CreatePreview({"tower with porter", 16}, {100, 100}, false, {this, keep});
    Step(2);

    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->Size(), Vector2(100, 100));
    const Rect alone = BillboardHelper::GetCropRect(*pictures[0]->ReadBack());
    const Rect accompanied = BillboardHelper::GetCropRect(*pictures[1]->ReadBack());
    EXPECT_GT(alone.Height, 10);
    // Both pictures show 32 units across 100 pixels, so the margin of 10 pixels is a little over 3
    // units. The porter stands further out than that.
    EXPECT_LT(alone.Width + 10, accompanied.Width);
}

TEST_F(RenderStages, OnlyTenIdleStagesAreKeptAndTheOldestIsReused)
{
    Context().BindComponent<ObjectPreviewRendererRoot>();
    const auto service = Context().Create<ObjectPreviewRendererService>();
    const Template stage = QuarterPreviewStage();
    const QuarterDefinition quarter;
    std::vector<Handle<QuarterPreviewRenderer>> stages;
    for (int i = 0; i < 11; ++i)
        stages.emplace_back(service->AcquireQuarterPreviewRenderer(stage, {1.5f, 300}, quarter, i, 0, nullptr));
    // Neighbours are 100 apart starting at 4000, so the third stage stands at 4000 + 2 * 100.
    EXPECT_EQ(stages[2]->Object().Position(), Vector3(4200, 0, -4000));
    // The fractional width of 1.5 becomes 2 whole pixels.
    EXPECT_EQ(stages[2]->RenderTexture()->Size(), Vector2(2, 300));

    const Handle<SceneObject> graphic = stages[5]->renderObject;
    // Released in order of creation, so the eleventh release pushes out the first stage, and the
    // second becomes the oldest one kept.
    for (const auto& each : stages)
        service->Release(*each, true);
    Step();
    EXPECT_FALSE(stages[0]);
    EXPECT_EQ(service->AcquireQuarterPreviewRenderer(stage, {64, 64}, quarter, 5, 0, nullptr), stages[1].Get());
    // The request matches the one that stage 5 was built for, so its graphic is handed over to the
    // reused stage instead of being made again.
    EXPECT_EQ(stages[1]->renderObject.Get(), graphic.Get());
}

TEST_F(RenderStages, StagesStandFarApartInRowsOf81)
{
    Context().BindComponent<ObjectPreviewRendererRoot>();
    const auto service = Context().Create<ObjectPreviewRendererService>();
    const Template stage = QuarterPreviewStage();
    std::vector<Vector3> places;
    // One more than fills a row: stage 80 stands at 4000 + 80 * 100 = 12000, and stage 81 goes
    // back to 4000 with z moved on by 100.
    for (int i = 0; i < 82; ++i)
        places.push_back(service->AcquireObjectPreviewRenderer(stage, nullptr, {64, 64}).Object().Position());
    EXPECT_EQ(places[0], Vector3(4000, 0, -4000));
    EXPECT_EQ(places[80], Vector3(12000, 0, -4000));
    EXPECT_EQ(places[81], Vector3(4000, 0, -3900));
}

TEST_F(RenderStages, AFadeInThatOutlastsItsFramesEndsOpaque)
{
    const Template slowFade("Fade", [](SceneObject& root) {
        auto& fade = root.AddComponent<DelayedImageFadeIn>();
        fade.image = &root.AddComponent<RawImage>();
        // A minute is far longer than the frames stepped below, so time alone cannot finish the
        // fade.
        fade.fadeInTime = 60;
    });
    const Graphic& image = *slowFade.Instantiate().GetComponent<Graphic>();
    // After 200 frames the image is still almost clear; by 300 it must have jumped to full
    // opacity, so the limit lies between the two.
    Step(200);
    EXPECT_LT(image.GetColor().A, 0.1f);
    Step(100);
    EXPECT_EQ(image.GetColor(), Colors::White);
}

} // namespace
} // namespace Zavrinto::Content
