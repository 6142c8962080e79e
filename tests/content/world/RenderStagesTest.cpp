#include "content/world/RenderStages.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/ui/RawImage.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/world/billboards/BillboardRenderManager.h"
#include "game/world/previews/AssetPreviewFactory.h"
#include "game/world/previews/DelayedImageFadeIn.h"
#include "game/world/previews/ObjectPreviewRendererService.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Zavrinto::Content {
namespace {

using namespace Engine;
using namespace Game;

void BuildTower(SceneObject& root)
{
    SceneObject& block = root.CreateChild("Block");
    block.SetLocalPosition({3, 6, 0});
    block.SetLocalScale({6, 12, 6});
    block.AddComponent<MeshRenderer>(Mesh::Cube(), Material::Create("Standard"));
}

struct RenderStages : Testing::CoreTest {
    RenderStages() { BuildStages(); }

    void BuildStages()
    {
        Layers::Define(20, "BillboardSource");
        Layers::Define(21, "Building");
        AddBillboardStage(SceneManager::Instance().MainScene());
        camera = &AddPreviewCamera(SceneManager::Instance().MainScene());
    }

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
        camera->orthographicSize = 20;
        camera->targetTexture = RenderTexture::Create(200, 200);
        camera->Render();
        return BillboardHelper::GetCropRect(*camera->targetTexture->ReadBack());
    }

    void SaveAndRestart(const std::function<void()>& meanwhile)
    {
        RunFor(BillboardAtlas::SerializeDelaySeconds + 1, 0.25);
        meanwhile();
        Restart();
        BuildStages();
    }

    Handle<Camera> camera;
};

TEST_F(RenderStages, ABillboardCoversWhatItsGraphicDid)
{
    SceneManager::Instance().FindObjectOfType<BillboardRenderManager>()->optionalShadowPlaneTemplate = {};
    const BillboardRecord record = MakeBillboard("Tower");
    const Rect flat = Silhouette();
    record.NewRoot->GetComponent<BillboardSwitcher>()->SetDisplayedAsBillboard(false);
    const Rect solid = Silhouette();

    EXPECT_GT(solid.Height, 50);
    EXPECT_LT(glm::distance(flat.Min(), solid.Min()) + glm::distance(flat.Max(), solid.Max()), 4);
    EXPECT_EQ(record.Planes.at(0)->Name(), "Billboard_Picture_Tower");
}

TEST_F(RenderStages, CellsAreKeptAcrossRestartsAndADamagedCacheIsDropped)
{
    const Vector4 firstCell = MakeBillboard("First").Coords;
    const Vector4 secondCell = MakeBillboard("Second").Coords;
    EXPECT_EQ(secondCell * 1024.0f, Vector4(257, 1, 254, 254));
    EXPECT_EQ(MakeBillboard("First", "01234567-89ab-cdef-0123-456789abcdef").Coords, firstCell);
    SaveAndRestart([] {});
    EXPECT_EQ(MakeBillboard("Second").Coords, secondCell);

    const std::pair<const char*, const char*> damages[] = {{"BillboardAtlas_3.json", "{\"NumPages\": 1"},
                                                           {"BillboardAtlasPage_0.txt", "0"},
                                                           {"BillboardAtlasPage_0.png", "noise"}};
    for (const auto& [file, bytes] : damages) {
        SaveAndRestart([&] { Files::WriteAtomically(DataPath() / file, bytes); });
        EXPECT_EQ(MakeBillboard(file).Coords, firstCell) << file;
    }
}

TEST_F(RenderStages, PicturesReachTheCacheAlsoWhenTheSceneEndsFirst)
{
    MakeBillboard("First");
    const Vector4 secondCell = MakeBillboard("Second").Coords;
    Restart();
    BuildStages();
    EXPECT_TRUE(Files::Exists(DataPath() / "BillboardAtlasPage_0.png"));
    EXPECT_EQ(MakeBillboard("Second").Coords, secondCell);
    EXPECT_EQ(MakeBillboard("Third").Coords * 1024.0f, Vector4(513, 1, 254, 254));
}

TEST_F(RenderStages, AfterAFailedWriteEveryPageIsWrittenAgain)
{
    for (int i = 0; i < 17; ++i)
        MakeBillboard(std::to_string(i));
    std::filesystem::create_directory(DataPath() / "BillboardAtlasPage_1.png.tmp");
    RunFor(BillboardAtlas::SerializeDelaySeconds + 1, 0.25);
    EXPECT_FALSE(Files::Exists(DataPath() / "BillboardAtlasPage_0.png"));

    const Vector4 cell = MakeBillboard("Last").Coords;
    SaveAndRestart([] {});
    EXPECT_EQ(MakeBillboard("Last").Coords, cell);
    // The first page had been written before, so its pictures came back from the device.
    const TexturePtr firstPage = Texture::Decode(Files::Read(DataPath() / "BillboardAtlasPage_0.png").value_or(""));
    ASSERT_TRUE(firstPage);
    EXPECT_GT(BillboardHelper::GetCropRect(*firstPage).Height, 900);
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
    EXPECT_GT(BillboardHelper::GetCropRect(*picture->ReadBack()).Height, 20);

    factory->Fill({"nothing", 16}, picture, nullptr);
    Step(2);
    EXPECT_TRUE(TakeError("nothing"));
    EXPECT_EQ(BillboardHelper::GetCropRect(*picture->ReadBack()), Rect());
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
    EXPECT_EQ(stages[2]->Object().Position(), Vector3(4200, 0, -4000));
    EXPECT_EQ(stages[2]->RenderTexture()->Size(), Vector2(2, 300));

    const Handle<SceneObject> graphic = stages[5]->renderObject;
    for (const auto& each : stages)
        service->Release(*each, true);
    Step();
    EXPECT_FALSE(stages[0]);
    EXPECT_EQ(service->AcquireQuarterPreviewRenderer(stage, {64, 64}, quarter, 5, 0, nullptr), stages[1].Get());
    EXPECT_EQ(stages[1]->renderObject.Get(), graphic.Get());
}

TEST_F(RenderStages, StagesStandFarApartInRowsOf81)
{
    Context().BindComponent<ObjectPreviewRendererRoot>();
    const auto service = Context().Create<ObjectPreviewRendererService>();
    const Template stage = QuarterPreviewStage();
    std::vector<Vector3> places;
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
        fade.fadeInTime = 60;
    });
    const Graphic& image = *slowFade.Instantiate().GetComponent<Graphic>();
    Step(200);
    EXPECT_LT(image.GetColor().A, 0.1f);
    Step(100);
    EXPECT_EQ(image.GetColor(), Colors::White);
}

} // namespace
} // namespace Zavrinto::Content
