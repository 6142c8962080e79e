/*
 * City traffic is run through its host presenter, from the loaded background down to the car views
 * in the scene. The fixture builds lanes by hand, registers a car template and a configuration,
 * and binds quality settings, feature flags and the traffic services. A test adds lanes and
 * changes the fields first, calls Start, and then publishes the background message that makes the
 * host create its controller. After that, time, settings and flags decide which vehicles exist.
 */
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "game/assets/MaterialCatalogue.h"
#include "game/features/city/CitiesModel.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/world/layout/CityGroupScenePositions.h"
#include "game/world/quality/GraphicSettingCatalogue.h"
#include "game/world/quality/GraphicSettingsInstaller.h"
#include "game/world/quality/IGraphicSettingsService.h"
#include "game/world/traffic/QuarterTrafficPresenter.h"
#include "game/world/traffic/RoadGraph.h"
#include "game/world/traffic/TrafficMessages.h"
#include "game/world/traffic/TrafficSimulationController.h"
#include "game/world/traffic/TrafficSimulationFactory.h"
#include "game/world/traffic/TrafficSimulationService.h"
#include "game/world/traffic/VehicleView.h"
#include "tests/game/support/EconomyTest.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"

namespace Zavrinto::Game {
namespace {

using namespace Engine;
using enum QualitySettingValue;

/// A quarter scene with one long lane in its background, and the traffic host.
struct QuarterTraffic : Testing::EconomyTest {
    QuarterTraffic()
    {
        SceneObject& stage = SceneObject::Create("Stage");
        positions = &stage.AddComponent<CityGroupScenePositions>();
        positions->cityGroupBackgroundContainer = &stage.CreateChild("CityGroupBackgroundContainer");

        // Cars are 4 long and drive at up to 5 units a second; the travel times in the tests
        // follow from these two numbers.
        Assets::Instance().RegisterTemplate("Test/Car", {"Car", [](SceneObject& root) {
                                                             auto& view = root.AddComponent<VehicleView>();
                                                             view.Length = 4;
                                                             view.MaxSpeed = 5;
                                                         }});
        // The configuration member is read when the asset is asked for, so a test can still change
        // it between construction and Start.
        Assets::Instance().Register<TrafficConfiguration>("Test/Traffic", [this] { return configuration; });
        flags.UpdateFeatureFlags({{Core::FeatureFlags::TrafficSimulationEnabled, true}});
    }

    /// A lane from z = 0 to z = `length`, which is also where new vehicles come from.
    void AddLane(float length, float x = 0)
    {
        SceneObject& object = positions->CityGroupBackgroundContainer().CreateChild("Road");
        auto& piece = object.AddComponent<RoadPiece>();
        // The nodes are listed in driving order, start first, because the segment below takes its
        // ends from positions 0 and 1.
        for (const float z : {0.0f, length}) {
            SceneObject& node = object.CreateChild("Node");
            node.SetPosition({x, 0, z});
            piece.RoadNodes.emplace_back(&node.AddComponent<RoadNode>());
        }
        auto& segment = object.AddComponent<RoadSegment>();
        segment.StartNode = piece.RoadNodes[0];
        segment.EndNode = piece.RoadNodes[1];
        // With handles a third of the length at both ends, the curve between the nodes is an
        // evenly spaced straight line.
        segment.CurveIn = length / 3;
        segment.IsSpawnSegment = true;
        piece.RoadSegments.emplace_back(&segment);
    }

    // Call this after the lanes, the vehicle name and the configuration are set. Everything is
    // bound before the economy starts; the quality level is then raised to one that allows
    // traffic, and the factory gets two frames to load its configuration.
    void Start(bool withConfiguration = true)
    {
        Context().BindInstance(levels);
        Context().BindInstance(materials);
        Context().Install<GraphicSettingsInstaller>();
        Context().BindInstance(flags);
        Context().BindInstance(*positions);
        Context().BindShared(std::make_shared<TrafficSimulationCatalogue>(TrafficSimulationCatalogue{
            .TrafficConfiguration = {withConfiguration ? "Test/Traffic" : "Test/Missing"}, .Vehicles = {{vehicle}}}));
        Context().Bind<TrafficSimulationFactory>();
        Context().Bind<TrafficSimulationService>().As<ITrafficSimulationService>();
        Context().BindComponent<QuarterTrafficPresenter>().NonLazy();
        StartEconomy();
        Get<IGraphicSettingsService>().SetGraphicSetting(QualitySettingType::TrafficSimulation, Mid);
        Coroutines().StartCoroutine(Get<TrafficSimulationFactory>().Initialize());
        Step(2);
        // Nothing is registered as Test/Missing, so loading it is expected to report errors, and
        // they are taken here.
        if (!withConfiguration)
            TakeErrors();
    }

    QuarterTrafficPresenter& Host() { return Get<QuarterTrafficPresenter>(); }
    // Views are looked up in the scene and not through the controller, so a view left behind
    // without its vehicle would still be found.
    std::vector<VehicleView*> Views() const { return SceneManager::Instance().FindObjectsOfType<VehicleView>(); }

    CityGroupScenePositions* positions = nullptr;
    std::string vehicle = "Test/Car";
    // More cars are asked for at the start than the cap allows, so the tests can tell the first
    // batch from the later ones brought by the timer.
    TrafficConfiguration configuration{.MaxCarsAmount = 2, .StartCarsAmount = 3, .CarSpawnTimerInSeconds = 1};
    // Only the lowest level switches traffic off.
    GraphicSettingCatalogue levels{{{.TrafficSimulationSettingValues = {false}},
                                    {.TrafficSimulationSettingValues = {true}},
                                    {.TrafficSimulationSettingValues = {true}},
                                    {.TrafficSimulationSettingValues = {true}}}};
    MaterialCatalogue materials{{Material::Create("Standard")}};
    Core::FeatureFlagsModel flags;
};

TEST_F(QuarterTraffic, StartsWithTheBackgroundAndKeepsToItsCapAfterTheFirstCars)
{
    // Six separate lanes leave enough free starting places for the three first cars.
    for (const float x : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f, 50.0f})
        AddLane(60, x);
    Start();
    EXPECT_EQ(Host().Controller(), nullptr) << "no background yet";

    Hub().Publish(QuarterMessages::QuarterBackgroundLoadedMessage{});
    ASSERT_NE(Host().Controller(), nullptr);
    Step(3);
    // The first loads are not counted while they are under way, so all of them may arrive.
    EXPECT_EQ(Host().Controller()->ActiveVehiclesAmount(), 3);
    EXPECT_EQ(Host().VehicleViewCount(), 3);

    // The timer period of 1 second passes twice here. No car can have left meanwhile: it starts
    // with its head at 4, and the remaining 56 units take over 11 seconds at full speed.
    RunFor(2.5);
    EXPECT_EQ(Host().Controller()->ActiveVehiclesAmount(), 3) << "none more while at or above the cap";
    for (const VehicleView* view : Views()) {
        ASSERT_NE(view->Vehicle(), nullptr);
        // A view sits at the middle of its car, half a length behind the head. The lanes start at
        // z = 0, so a position along the segment is also a z in the world.
        EXPECT_NEAR(view->Object().Position().z,
                    view->Vehicle()->VehiclePositionComponent.HeadSegPos - view->Length / 2, 0.01f);
    }
}

TEST_F(QuarterTraffic, VehiclesLeaveAtTheEndOfTheRoadAndNewOnesComeEveryPeriod)
{
    // From a head position of 4 to the end of this lane are 26 units, a little over 5 seconds at
    // full speed, well within the limit of 20 below.
    AddLane(30);
    configuration.StartCarsAmount = 1;
    Start();
    Hub().Publish(QuarterMessages::QuarterBackgroundLoadedMessage{});
    Step(3);
    ASSERT_EQ(Views().size(), 1u);
    // The handle turns empty once its view is destroyed; a plain pointer could not tell.
    const Handle<VehicleView> first = Views()[0];

    ASSERT_TRUE(RunUntil([&] { return !first; }, 20)) << "its view goes with it";
    EXPECT_FALSE(Views().empty()) << "the timer brought more";
    // The cap of 2 holds for the cars that the timer brings, unlike for the first batch.
    EXPECT_LE(Host().Controller()->ActiveVehiclesAmount(), 2);
}

TEST_F(QuarterTraffic, EachSwitchTurnsTrafficOffAndOnAgain)
{
    AddLane(60);
    Start();
    Hub().Publish(QuarterMessages::QuarterBackgroundLoadedMessage{});
    Step(3);
    // The address is kept to show that a second background message does not replace the
    // controller, which would lose the cars on the road.
    const TrafficSimulationController* running = Host().Controller();
    Hub().Publish(QuarterMessages::QuarterBackgroundLoadedMessage{});
    EXPECT_EQ(Host().Controller(), running) << "a running controller is kept";

    // One frame passes before the checks, so that destroyed views are out of the scene.
    const auto expectOff = [&](const char* reason) {
        Step();
        EXPECT_EQ(Host().Controller(), nullptr) << reason;
        EXPECT_TRUE(Views().empty()) << reason;
        EXPECT_FALSE(Host().IsTrafficEnabled()) << reason;
    };
    Get<IGraphicSettingsService>().SetGraphicSetting(QualitySettingType::TrafficSimulation, Low);
    expectOff("low quality");
    Get<IGraphicSettingsService>().SetGraphicSetting(QualitySettingType::TrafficSimulation, High);
    // Traffic returns without another background message, so the host has to remember that the
    // background is loaded.
    EXPECT_NE(Host().Controller(), nullptr);

    Get<ITrafficSimulationService>().SetTrafficActive(false);
    expectOff("the city model's flag");
    Get<ITrafficSimulationService>().SetTrafficActive(true);
    Step(3);
    EXPECT_FALSE(Views().empty());

    // The empty set drops the flag that the constructor switched on. The message after it makes
    // the host look at its conditions again.
    flags.UpdateFeatureFlags({});
    Hub().Publish(TrafficMessages::TrafficActiveChanged{});
    expectOff("the server's flag");
}

TEST_F(QuarterTraffic, StaysOffWithoutItsConfiguration)
{
    AddLane(60);
    Start(false);
    Hub().Publish(QuarterMessages::QuarterBackgroundLoadedMessage{});
    // Without a configuration the background message must not produce a controller, even though
    // quality and flags allow traffic.
    EXPECT_EQ(Host().Controller(), nullptr);
}

TEST_F(QuarterTraffic, AVehicleThatCannotBeLoadedIsReportedAndLeavesNoView)
{
    AddLane(60);
    // Start puts this name into the catalogue, so it has to be changed before.
    vehicle = "Test/NoSuchCar";
    Start();
    Hub().Publish(QuarterMessages::QuarterBackgroundLoadedMessage{});
    Step(3);
    EXPECT_TRUE(TakeError("Could not find Fetchable traffic vehicle asset for reference: Test/NoSuchCar"));
    EXPECT_TRUE(TakeError("could not be loaded")) << "the asset loader's own report";
    EXPECT_TRUE(Views().empty());
    // The failed load also must not leave a vehicle in the controller, where it would use up a
    // place under the cap.
    EXPECT_EQ(Host().Controller()->ActiveVehiclesAmount(), 0);
}

TEST_F(QuarterTraffic, WithoutRoadsEveryVehicleIsDestroyedAgain)
{
    // No lane was added, so there is no segment to put a car on. The controller is still created,
    // but after the first batch and two timer periods no view may be left over.
    Start();
    Hub().Publish(QuarterMessages::QuarterBackgroundLoadedMessage{});
    RunFor(2.5);
    EXPECT_NE(Host().Controller(), nullptr);
    EXPECT_TRUE(Views().empty());
}

} // namespace
} // namespace Zavrinto::Game
