/*
 * Quality levels are derived from the device and then applied to the engine. The first two tests
 * set the global device model and hardware and ask DeviceCapabilities what each setting may reach.
 * The last one starts the settings service on a stored overall level, then reads the results from
 * preferences, screen, materials and light.
 */
#include "engine/device/DeviceStatus.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "game/assets/MaterialCatalogue.h"
#include "game/features/city/CitiesModel.h"
#include "game/world/quality/DeviceCapabilities.h"
#include "game/world/quality/GraphicSettingCatalogue.h"
#include "game/world/quality/GraphicSettingsInstaller.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Zavrinto::Game {
namespace {

using namespace Engine;
using enum QualitySettingValue;
using GraphicSettings = Testing::CoreTest;

TEST_F(GraphicSettings, TheFirstOverallLevelFollowsTheDevice)
{
    // The first two rows sit on either side of a limit: 3000 with 1024 is High, while 2999 is Mid
    // even with 2048. In the third the false flag alone brings Low. The last two share the same
    // default hardware and still differ, so there the model name decides.
    const std::tuple<const char*, GraphicsHardware, QualitySettingValue> devices[] = {
        {"any", {3000, 1024}, High},   {"any", {2999, 2048}, Mid}, {"any", {4096, 2048, false}, Low},
        {"SAMSUNG SM-G925F", {}, Mid}, {"lm-q720", {}, Low},
    };
    for (const auto& [model, hardware, expected] : devices) {
        SystemInfo::Instance().DeviceModel = model;
        Global<GraphicsHardware>() = hardware;
        EXPECT_EQ(DeviceCapabilities().GetRenderingOptionCapability(QualitySettingType::Overall).initialMaxCapability,
                  expected)
            << model;
    }
}

TEST_F(GraphicSettings, SmallDevicesCapEachSetting)
{
    using enum QualitySettingType;
    // The value 1023 lies one below the 1024 used in a later row, which gets a higher traffic
    // level. The other two differ from ample hardware by a single flag each.
    const GraphicsHardware lowMemory{1023, 2048}, noHalfFloats{4096, 2048, true, false},
        noInstancing{4096, 2048, false};
    // The initial cap, then the highest level ever applied.
    const std::tuple<GraphicsHardware, QualitySettingType, QualitySettingValue, QualitySettingValue> cases[] = {
        {lowMemory, Shadows, Mid, Mid},
        {lowMemory, TargetResolution, Low, Low},
        {lowMemory, TrafficSimulation, Mid, Low},
        {lowMemory, Vegetation, Mid, Mid},
        {{1024, 2048}, TrafficSimulation, High, Mid},
        {noHalfFloats, AmbientOcclusion, Low, Low},
        {noHalfFloats, Shadows, Mid, Mid},
        {noInstancing, Vegetation, Low, Low},
        {{}, FPS, Mid, Ultra},
        {lowMemory, Models, Ultra, Ultra},
    };
    SystemInfo::Instance().DeviceModel = "any";
    for (const auto& [hardware, type, initial, highest] : cases) {
        Global<GraphicsHardware>() = hardware;
        // The capabilities are built anew after the globals are set, so each row is judged on its
        // own device. The two caps are independent: FPS on default hardware starts at Mid but may
        // go up to Ultra, while traffic on low memory starts at Mid and is held to Low.
        const RenderingOptionCapability capability = DeviceCapabilities().GetRenderingOptionCapability(type);
        EXPECT_EQ(capability.initialMaxCapability, initial) << static_cast<int>(type);
        EXPECT_EQ(capability.maxCapability, highest) << static_cast<int>(type);
    }
}

TEST_F(GraphicSettings, TheOverallLevelIsAppliedAtStartAndEachChangeAtOnce)
{
    // Only two levels are listed, fewer than the setting has values. High, stored as 3, therefore
    // ends up at the last entry, with filtered shadows and 50 frames.
    GraphicSettingCatalogue levels{{{.ShadowValues = {EShadowType::None}, .FPSQualitySettingValues = {20}},
                                    {.ShadowValues = {EShadowType::Filtered}, .FPSQualitySettingValues = {50}}}};
    MaterialCatalogue materials{{Material::Create("Standard")}};
    const Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    // Stored before the context starts, since the overall level is applied during the start and
    // copied to the single settings.
    Preferences::SetInt("GraphicSettings.Overall", 3);
    Context().BindInstance(levels);
    Context().BindInstance(materials);
    Context().Bind<CitiesModel>().As<ICitiesDataProvider>();
    Context().Install<GraphicSettingsInstaller>();
    Context().Start();

    IGraphicSettingsService& settings = Context().Resolve<IGraphicSettingsService>();
    EXPECT_EQ(Preferences::GetInt("GraphicSettings.Shadows"), 3);
    EXPECT_EQ(settings.GetGraphicSetting(QualitySettingType::Shadows), High);
    EXPECT_EQ(Screen::TargetFrameRate(), 50);
    EXPECT_TRUE(materials.Materials[0]->IsKeywordEnabled("ShadowFiltered"));

    // A value below the lowest falls back to the first entry, so shadows go off. The frame rate
    // stays at 50 because only the shadow setting was changed.
    settings.SetGraphicSetting(QualitySettingType::Shadows, static_cast<QualitySettingValue>(-7));
    EXPECT_EQ(sun.shadows, LightShadows::None);
    EXPECT_EQ(Screen::TargetFrameRate(), 50);
}

} // namespace
} // namespace Zavrinto::Game
