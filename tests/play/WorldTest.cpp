/*
 * Plays the shipped world and checks what the map and the quarter scene show: layouts, framing,
 * plants, panning, properties, prestige, tours and quality settings. A test starts the game, then
 * usually puts value objects straight into the selected city's maps. That alone changes just the
 * model, so the views are told next, through a presenter's refresh, a published update message or
 * a call on the view itself. Time is then run before the result is read from the scene, and some
 * tests hold it back on purpose to let two updates overlap.
 */
#include "engine/core/Exceptions.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/view/CityPropertyPresenter.h"
#include "game/features/city/view/CityQuarterPresenter.h"
#include "game/features/city/view/ShowStreetsSequence.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/FocusQuarterPresenter.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/features/structure/StructureVO.h"
#include "game/shell/GameStateChart.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "game/world/ViewDesaturation.h"
#include "game/world/camera/CityCameraPresenter.h"
#include "game/world/camera/CityQuickJumpMessages.h"
#include "game/world/camera/ICameraService.h"
#include "game/world/layout/CityGroupPositionsRegistry.h"
#include "game/world/layout/CityGroupViewConfigurationFactory.h"
#include "game/world/quality/IGraphicSettingsService.h"
#include "game/world/vegetation/MicroVegetationRenderer.h"
#include "schema/quarter.pb.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/routines/ICoroutineService.h"

#include <fmt/format.h>

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;
using Modules::CameraController;

namespace {

// The highest number GrowCity() stages. Quarter() must find a definition for each number from 1 up
// to it.
constexpr int QuarterCount = 14;
// In pixels, the middle of a screen of 540 by 960.
const Vector2 ScreenMiddle{270, 480};

template <class T>
T& InScene()
{
    return Require(SceneManager::Instance().FindObjectOfType<T>(), "A component of the scene");
}

// Judges a building by a single renderer under its root, and by the material that renderer shares.
bool IsGrey(const BuildingView& view)
{
    const auto* renderer = view.BuildingRoot().GetComponentInChildren<MeshRenderer>();
    return ViewDesaturation::IsDesaturated(*Require(renderer, "The building's graphic").SharedMaterial());
}

/// The shipped world. Towns are staged in the client's model, since growing one by playing takes days.
class WorldTest : public PlayTest {
protected:
    // Set in the constructor, so it holds before a test calls Start().
    WorldTest() { Options.Dev = true; }

    Core::IMessageHubService& Hub() { return Get<Core::IMessageHubService>(); }
    // Looked up anew on each call, as are the services around it, so the fixture keeps no
    // reference that a Restart() could leave stale.
    CityVO& City() { return *Get<ICitiesDataProvider>().SelectedCity(); }
    CameraController& Rig() { return Get<CameraController>(); }
    CityQuarterPresenter& Map() { return Get<CityQuarterPresenter>(); }
    // Tests count slots from 1 and the enum's integers from 0, so Slot(1) is FromInt(0) and
    // Slot(3) is FromInt(2).
    static BuildingSlotEnum Slot(int number) { return BuildingSlotEnumExtensions::FromInt(number - 1); }

    // The number is padded to two digits: 3 gives "quarter.test_03" and 14 gives
    // "quarter.test_14". The result of the lookup is dereferenced, so the number must belong to a
    // defined quarter.
    const QuarterDefinition& Quarter(int number)
    {
        return *Get<IGameDefinitionDataProvider>().Get<QuarterDefinition>(fmt::format("quarter.test_{:02}", number));
    }

    // Completes the first quarter by cheat and restarts, after which the game comes up in the city
    // and not in that quarter. Tests that work on the map begin here; those on the quarter scene
    // call Start() alone.
    void StartInCity()
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", "quarter.test_01"}});
        Restart();
        ASSERT_TRUE(IsInCity());
    }

    /// Replaces the quarter's value object, as a server update does.
    QuarterPtr Stage(int number, QuarterStateEnumDTO state, std::size_t buildings, int prestigeLevel = 0)
    {
        // Starts from a copy of a quarter the city already has, so whatever is not overwritten
        // below keeps the values of a real one. The city must therefore hold at least one quarter.
        const auto quarter = std::make_shared<QuarterVO>(*City().Quarters.begin()->second);
        quarter->QuarterDefinition = &Quarter(number);
        quarter->CurrentState = state;
        // Definition and prestige level are set before the loop, which takes its slots from
        // PrestigeDefinition().
        quarter->PrestigeLevel = prestigeLevel;
        quarter->Buildings.clear();
        for (const BuildingSlotDefinition* slot : quarter->PrestigeDefinition().BuildingSlotDefinitions) {
            // The count is a ceiling. Slots are filled in the order of the definition until it is
            // reached, so 4 fills the first four, 0 leaves the quarter empty, and 9 fills a
            // smaller quarter completely.
            if (quarter->Buildings.size() < buildings)
                quarter->AddBuilding(std::make_shared<BuildingVO>(*slot->BuildingDefinition, 1, slot->BuildingSlot));
        }
        // An entry with the same id is replaced, otherwise one is added. No view is told of it
        // here; that is left to the caller.
        City().Quarters[quarter->DefinitionId()] = quarter;
        return quarter;
    }

    // Works as Stage() does, with the same ceiling on the count, but builds the value object from
    // its definition, as the city may not own the property yet.
    PropertyPtr StageProperty(const PropertyDefinition& definition, std::size_t structures)
    {
        const auto property = std::make_shared<PropertyVO>(definition, City().DefinitionId());
        for (const StructureSlotDefinition* slot : definition.Structures) {
            if (property->Structures.size() < structures)
                property->AddStructure(
                    std::make_shared<StructureVO>(*slot->StructureDefinition, 1, slot->StructureSlot));
        }
        City().Properties[property->DefinitionId()] = property;
        return property;
    }

    // Credits one unit of the resource that unlocks the property. It creates no value object
    // itself, so a test that wants structures calls StageProperty() with the definition returned
    // here.
    const PropertyDefinition& UnlockProperty(const char* id)
    {
        const auto& definition = *Get<IGameDefinitionDataProvider>().Get<PropertyDefinition>(id);
        const ResourceDefinition* key = Get<IPropertyDataProvider>().GetPropertyUnlockResource(definition);
        Get<IResourceChangesService>().HandleWithoutLootFeedback({.Resources = {{key->DefinitionId, key, 1}}}, nullptr);
        return definition;
    }

    // Stages quarters 1 to 13 as complete and 14 as under construction, each with up to nine
    // buildings. Every view is then handed its new value object and every street block revealed
    // before the one refresh at the end, so that the refresh works on the whole town.
    void GrowCity()
    {
        for (int number = 1; number < QuarterCount; ++number)
            Stage(number, COMPLETE, 9);
        Stage(QuarterCount, CONSTRUCTING, 9);
        for (int number = 1; number <= QuarterCount; ++number) {
            Map().GetQuarterView(Quarter(number)).SetQuarterVO(City().GetQuarterByDefinitionId(Quarter(number)));
            Get<CityGroupPositionsRegistry>().GetStreetBlock(Quarter(number))->Reveal();
        }
        Map().RefreshQuarters();
    }

    // The zoom gets a second to settle before the camera is placed, and the new place another half
    // second. Zoom is a share from 0 to 1, where the tests use 0 for the widest view and 1 for the
    // closest.
    void LookAt(Vector3 place, float zoom)
    {
        Rig().runtimeValues.CurrentZoomPercentage = zoom;
        RunFor(1);
        Rig().SetPosition(place);
        RunFor(0.5);
    }
};

// Collects the cells of one layout in a set, where a second insert of the same cell reports false
// and fails the test. Each prestige level gets a set of its own, so two levels of a quarter may
// use the same cells.
TEST_F(WorldTest, EverySlotOfTheDesignHasACellOfItsOwn)
{
    Start();
    // The slot member is passed as a pointer to member, which lets one lambda serve building slots
    // and structure slots alike. A missing layout ends just this call, and the groups after it are
    // still checked.
    const auto expectCells = [&](const GameDefinition& group, const auto& slots, auto slotOf) {
        const auto* layout = Get<CityGroupViewConfigurationFactory>().GetViewConfiguration(group.DefinitionId);
        ASSERT_TRUE(layout) << group.DefinitionId;
        // With nullptr in the set from the start, a slot that has no cell fails the same way as
        // one whose cell is taken.
        std::set<const CityGroupCell*> cells{nullptr};
        for (const auto* slot : slots)
            EXPECT_TRUE(cells.insert(layout->GetEntityCell(slot->*slotOf)).second) << group.DefinitionId;
        // Decorations go into the same set, so one that stands on a slot's cell or on another
        // decoration fails too.
        for (const DecorationEntry& entry : layout->Decorations)
            EXPECT_TRUE(cells.insert(layout->cityGroupSize->GetCell(entry.Cell)).second) << entry.ToString();
    };
    for (const auto* quarter : Get<IGameDefinitionDataProvider>().GetAll<QuarterDefinition>()) {
        for (const QuarterPrestigeDefinition* level : quarter->QuarterPrestigeDefinitions)
            expectCells(*quarter, level->BuildingSlotDefinitions, &BuildingSlotDefinition::BuildingSlot);
    }
    for (const auto* property : Get<IGameDefinitionDataProvider>().GetAll<PropertyDefinition>())
        expectCells(*property, property->Structures, &StructureSlotDefinition::StructureSlot);
}

TEST_F(WorldTest, EachSizeOfQuarterIsFramedBetweenTheBars)
{
    StartInCity();
    for (const int number : {3, 7, 5, 14}) {
        // Puts back what the round before has changed: quarter 3, staged as under construction in
        // the first round, is complete again in the second.
        GrowCity();
        const QuarterPtr quarter = Stage(number, CONSTRUCTING, 9);
        Map().RefreshQuarters();
        // The quarter is brought to the middle of the map first, so that the tap on it lands on
        // the screen.
        LookAt(Map().GetQuarterCenterPosition(Quarter(number)), 0.5f);
        Tap(Map().GetQuarterView(Quarter(number)).Object());
        WaitForQuarter();
        RunFor(2);
        Screenshot(fmt::format("world-quarter-{}", number));

        for (const BuildingPtr& building : quarter->Buildings) {
            const BuildingView* view = Get<IQuarterViewDataProvider>().GetBuildingView(Quarter(number), building->Slot);
            ASSERT_TRUE(view);
            const auto* graphic = view->BuildingRoot().GetComponentInChildren<MeshRenderer>();
            // The graphic has to sit on its building's origin, since the framing below is measured
            // from that origin.
            EXPECT_LT(glm::distance(graphic->Object().Position(), view->Object().Position()), 0.01f);
            const Vector2 place = Rig().Camera().WorldToViewportPoint(view->Object().Position());
            // Viewport coordinates run from 0 to 1. On a screen of 540 by 960 the rectangle spans
            // 81 to 459 pixels across and about 211 to 701 in height, and what lies outside is
            // left to the bars.
            EXPECT_TRUE(Rect::FromMinMax({0.15f, 0.22f}, {0.85f, 0.73f}).Contains(place))
                << number << ": " << place.x << ", " << place.y;
        }
        // The next round grows the city and taps its map, so the quarter has to be left first.
        Get<GameStateChart>().TriggerEnterCityEvent();
        WaitForCity();
    }
}

TEST_F(WorldTest, PlantsCoverEachSizeOfQuarterWithinTheDrawingBudget)
{
    StartInCity();
    // The figures are those of a drawn frame.
    Graphics::Settings().AllowHeadlessContext = true;
    for (const int number : {3, 7, 5, 14}) {
        GrowCity();
        Stage(number, CONSTRUCTING, 9);
        Map().RefreshQuarters();
        LookAt(Map().GetQuarterCenterPosition(Quarter(number)), 0.5f);
        Tap(Map().GetQuarterView(Quarter(number)).Object());
        WaitForQuarter();
        RunFor(2);
        // The image itself is dropped. The call is here to draw the frame that the statistics are
        // then read from.
        Graphics::CaptureScreen();
        const DrawStatistics drawn = Graphics::Statistics();
        const auto& plants = InScene<MicroVegetationRenderer>();
        // The lower bound keeps the budget from being met by drawing hardly any plants.
        EXPECT_GT(plants.MeshInstanceCount(), 150) << number;
        EXPECT_LE(drawn.Triangles, 20'000) << number;
        EXPECT_LE(drawn.DrawCalls, 150) << number;
        Get<GameStateChart>().TriggerEnterCityEvent();
        WaitForCity();
    }
}

TEST_F(WorldTest, DraggingPansTheMapAndTheWheelZoomsIt)
{
    StartInCity();
    Screenshot("world-young-city");
    const Vector3 landmark = Map().GetQuarterCenterPosition(Quarter(1));
    const Vector2 before = Rig().Camera().WorldToScreenPoint(landmark);
    Drag(ScreenMiddle, ScreenMiddle + Vector2(100, -60));
    // The ground has to follow the finger: the landmark ends 100 pixels along x and -60 along y
    // from where it was, give or take 12 pixels.
    EXPECT_NEAR(glm::distance(Vector2(Rig().Camera().WorldToScreenPoint(landmark)), before + Vector2(100, -60)), 0, 12);

    const float size = Rig().Camera().orthographicSize;
    Hand().Wheel(ScreenMiddle, 2);
    RunFor(1);
    // A smaller orthographic size is a closer view, so turning the wheel by 2 has to zoom in.
    EXPECT_LT(Rig().Camera().orthographicSize, size - 5);
}

TEST_F(WorldTest, AGrownCityShowsEveryBuildingAndStructure)
{
    StartInCity();
    GrowCity();
    const PropertyDefinition& home = UnlockProperty("property.player_home");
    const PropertyDefinition& beach = UnlockProperty("property.beach");
    auto& properties = Get<CityPropertyPresenter>();
    LookAt(properties.GetPropertyCenterPosition(home), 0.6f);
    Screenshot("world-properties-for-sale");

    // The second update replaces the value object that the first has put into the view.
    for (const std::size_t structures : {1, 9}) {
        for (const PropertyDefinition* property : {&home, &beach})
            Hub().Publish(PropertyMessages::PropertyUpdatedMessage{.PropertyVO = StageProperty(*property, structures)});
    }
    RunFor(2);
    Screenshot("world-properties");
    for (const PropertyView* view : SceneManager::Instance().FindObjectsOfType<PropertyView>()) {
        EXPECT_EQ(view->rootContainer->ChildCount(), 0);
        // Every slot must have its view, which also means that neither property may have more than
        // the nine structures staged above.
        for (const StructureSlotDefinition* slot : view->PropertyDefinition()->Structures)
            EXPECT_TRUE(view->GetStructureView(slot->StructureSlot));
    }

    const auto buildings = SceneManager::Instance().FindObjectsOfType<BuildingView>();
    // A ceiling of nine would allow 126 buildings in fourteen quarters. The 74 comes from the
    // slots that the shipped quarters really have, so it changes with the design data.
    EXPECT_EQ(buildings.size(), 74u);
    for (const BuildingView* view : buildings)
        EXPECT_FALSE(IsGrey(*view));
    LookAt(Map().GetQuarterCenterPosition(Quarter(6)), 0.5f);
    Screenshot("world-city");
    LookAt(Map().GetQuarterCenterPosition(Quarter(5)), 0);
    Screenshot("world-city-widest");
    LookAt(Map().GetQuarterCenterPosition(Quarter(13)), 1);
    Screenshot("world-city-closest");
    LookAt({500, 0, -200}, 0);
    Screenshot("world-city-corner");
}

TEST_F(WorldTest, TheMapFollowsAQuarterWhoseValueObjectWasReplaced)
{
    StartInCity();
    QuarterView& view = Map().GetQuarterView(Quarter(1));
    // Prestige level 1 without any buildings leaves slots 1 to 3 as construction sites.
    Stage(1, PRESTIGING, 0, 1);
    Map().RefreshQuarters();
    // Nothing is staged between the two refreshes, so the second one meets a view that has already
    // been told everything.
    Map().RefreshQuarters();
    RunFor(0.5);
    // Taken while the sites stand, as the base for the count at the end.
    const int objects = view.Object().ChildCount();
    EXPECT_TRUE(view.GetConstructionSite(Slot(3)));

    Stage(1, COMPLETE, 3, 1);
    Map().RefreshQuarters();
    RunFor(0.5);
    EXPECT_FALSE(view.GetConstructionSite(Slot(3)));
    EXPECT_TRUE(view.GetBuildingView(Slot(3)));
    EXPECT_FALSE(view.GetPrestigePlaceholderBuildingViews(Slot(3)));
    // Each site has become a building and a ground plane.
    EXPECT_EQ(view.Object().ChildCount(), objects + 3);
}

TEST_F(WorldTest, AnEmptyPlotThatArrivesLateLeavesWhatWasBuiltMeanwhile)
{
    StartInCity();
    QuarterView& view = Map().GetQuarterView(Quarter(2));
    // Asks for the quarter while it is still empty. No time runs before the buildings are handed
    // over, so the empty plot arrives after them.
    Map().RefreshQuarter(Quarter(2));
    view.UpdateQuarterVO(Stage(2, COMPLETE, 4), Quarter(2));
    Map().RefreshQuarter(Quarter(2));

    const PropertyDefinition& home = UnlockProperty("property.player_home");
    // The same overlap for a property: the unlock is announced first, and the structure is staged
    // before any time has run.
    Hub().Publish(PropertyMessages::PropertyUnlockedMessage{.PropertyDefinition = &home});
    StageProperty(home, 1);
    Get<CityPropertyPresenter>().RefreshProperty(home);
    RunFor(0.5);

    EXPECT_TRUE(view.GetBuildingView(Slot(4)));
    // No children here, a hidden terrain and an empty root container of the property together show
    // that the late plots were not put beside what was built.
    EXPECT_EQ(view.buildingContainer->ChildCount(), 0);
    EXPECT_FALSE(Get<CityGroupPositionsRegistry>().GetQuarterTerrainObject(Quarter(2))->IsActiveSelf());
    EXPECT_EQ(InScene<PropertyView>().rootContainer->ChildCount(), 0);
}

TEST_F(WorldTest, TheQuarterSceneAnswersOnlyForTheQuarterItShows)
{
    Start();
    const auto& focus = Get<FocusQuarterPresenter>();
    using Orientation = CityGroupCell::Orientation;
    EXPECT_TRUE(focus.HasQuarterViewData(Quarter(1)));
    EXPECT_NE(focus.GetQuarterViewConfiguration(Quarter(1)), nullptr);
    // Must differ from zero, because zero is also the answer for a quarter that is not shown.
    EXPECT_NE(focus.GetBuildingSlotPosition(Quarter(1), Slot(1), Orientation::Center), Vector3(0));

    // For any quarter but the one on show, the queries answer with false, nullptr or a zero vector
    // and do not fail.
    const QuarterDefinition& other = Quarter(2);
    EXPECT_FALSE(focus.HasQuarterViewData(other));
    EXPECT_FALSE(focus.HasBuildingSlot(QuarterVO(other), Slot(1)));
    EXPECT_EQ(focus.GetQuarterViewConfiguration(other), nullptr);
    EXPECT_EQ(focus.GetQuarterCenterPosition(other), Vector3(0));
    EXPECT_EQ(focus.GetBuildingSlotPosition(other, Slot(1), Orientation::Center), Vector3(0));
    EXPECT_EQ(focus.GetBuildingView(other, Slot(1)), nullptr);
}

TEST_F(WorldTest, APrestigedQuarterShowsItsOldBuildingsInGreyUntilTheyAreRebuilt)
{
    Start();
    Screenshot("world-empty-quarter");
    Hub().Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = Stage(1, PRESTIGING, 0, 1)});
    RunFor(1);
    const QuarterView& view = InScene<QuarterView>();
    // Held as a handle, because the view is expected to be destroyed by the next update, and the
    // handle can still be asked afterwards.
    const Handle<BuildingView> placeholder = view.GetPrestigePlaceholderBuildingViews(Slot(1));
    EXPECT_TRUE(IsGrey(*placeholder));

    // Fills slots 1 and 2, so slot 3 is the first that keeps its grey placeholder.
    const QuarterPtr quarter = Stage(1, PRESTIGING, 2, 1);
    // Just the first building is automated. Its character has to be at work, while that of the
    // second stays hidden.
    quarter->Buildings[0]->Production.Automated = true;
    Hub().Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = quarter});
    RunFor(0.45);
    Screenshot("world-prestige");
    EXPECT_FALSE(placeholder.Get());
    EXPECT_FALSE(IsGrey(*view.GetBuildingView(Slot(1))));
    EXPECT_TRUE(IsGrey(*view.GetPrestigePlaceholderBuildingViews(Slot(3))));
    EXPECT_EQ(view.GetBuildingView(Slot(1))->GetCharacterStatus(), BuildingView::CharacterAnimationStatus::Work);
    EXPECT_EQ(view.GetBuildingView(Slot(2))->GetCharacterStatus(), BuildingView::CharacterAnimationStatus::Hidden);
}

TEST_F(WorldTest, ABillboardIsRenderedAtMediumQualityOnALowDevice)
{
    Start();
    auto& settings = Get<IGraphicSettingsService>();
    // Set before the subscription, so that this change is not among the recorded levels.
    settings.SetGraphicSetting(QualitySettingType::Overall, QualitySettingValue::Low);
    std::vector<QualitySettingValue> levels;
    Hub().Subscribe<GraphicSettingsMessages::GraphicSettingsChangedMessage>(this, [&](const auto& message) {
        if (message.Type == QualitySettingType::Shadows)
            levels.push_back(message.Quality);
    });
    Hub().Publish(QuarterMessages::QuarterUpdatedMessage{.QuarterVO = Stage(1, CONSTRUCTING, 1)});
    RunFor(0.5);
    // The handler writes to a local vector by reference, so it must be gone before the test
    // returns.
    Hub().UnsubscribeAll(this);
    // Shadows go up to Mid for the billboard and then back. A list that ended with Mid would mean
    // the player's own setting was not restored.
    EXPECT_EQ(levels, (std::vector{QualitySettingValue::Mid, QualitySettingValue::Low}));
}

TEST_F(WorldTest, AQuarterThatCannotBeFramedGivesTheInputBack)
{
    StartInCity();
    Get<IQuarterService>().SelectQuarter(&Quarter(1));
    auto& boundary = Rig().Object().AddComponent<QuarterCameraBoundary>();
    // S3X3 is the one size listed, which leaves the selected quarter without an entry and makes
    // the switch fail.
    boundary.quarterBoundsSettings = {{QuarterSize::S3X3, 90, 0}};
    InScene<CityCameraPresenter>().quarterModeBoundary = &boundary;
    // Kept from before the switch, to compare with what the rig has afterwards.
    const auto cityZoom = Rig().cameraZoomConfig;

    Get<ICameraService>().SwitchCameraMode(CameraModeType::QUARTER, true);
    Step(5);
    EXPECT_TRUE(TakeError("no bounds settings"));
    // The failed switch has to leave the rig as the city needs it, with input enabled and the
    // city's zoom in place.
    EXPECT_FALSE(Rig().controllerConfig.DisableAllInput);
    EXPECT_EQ(Rig().cameraZoomConfig, cityZoom);
}

TEST_F(WorldTest, ATourVisitsItsQuartersWithInputBlockedAndIgnoresASecondRequest)
{
    StartInCity();
    std::vector<bool> blocks;
    Hub().Subscribe<ShowInteractionBlockerMessage>(this, [&](const ShowInteractionBlockerMessage& message) {
        if (message.Type == ShowInteractionBlockerMessage::BlockerType::Invisible)
            blocks.push_back(message.Show);
    });
    Hub().Publish(CityQuickJumpMessages::ShowQuartersSequenceMessage{.Quarters = {&Quarter(14), &Quarter(4)}});
    // Published before any time runs, so the first tour is still under way. Had it been accepted,
    // there would be further block messages or an end at quarter 9.
    Hub().Publish(CityQuickJumpMessages::ShowQuartersSequenceMessage{.Quarters = {&Quarter(9)}});
    // Two messages make a whole tour, one that blocks the input and one that releases it.
    EXPECT_TRUE(RunUntil([&] { return blocks.size() > 1; }));
    Hub().UnsubscribeAll(this);

    EXPECT_EQ(blocks, (std::vector{true, false}));
    const Vector2 last = Rig().Camera().WorldToScreenPoint(Map().GetQuarterCenterPosition(Quarter(4)));
    // The tour ends on the last quarter it was given, within a pixel of the middle of the screen.
    EXPECT_LT(glm::distance(last, ScreenMiddle), 1);
}

TEST_F(WorldTest, OnlyAFirstCompletionRevealsTheNextStreets)
{
    StartInCity();
    const StreetBlock& next = *Get<CityGroupPositionsRegistry>().GetStreetBlock(Quarter(3));
    const auto sequence = Rig().Object().Context()->Create<ShowStreetsSequence>();
    // Level 1 has to come first, while the streets are still hidden. After level 0 they are
    // revealed, and the check for the repeated completion would find them shown.
    for (const int prestigeLevel : {1, 0}) {
        Get<Core::ICoroutineService>().StartCoroutine(sequence->PlaySequence(Stage(2, COMPLETE, 4, prestigeLevel)));
        RunFor(2);
        EXPECT_EQ(next.ShowWhenVisible.front()->IsActiveSelf(), prestigeLevel == 0);
        EXPECT_EQ(next.HideWhenVisible.front()->IsActiveSelf(), prestigeLevel != 0);
    }
    // Two seconds after the reveal began, the streets have come to rest at ground height.
    EXPECT_EQ(next.ShowWhenVisible.front()->LocalPosition().y, 0);
}

} // namespace

} // namespace Testing
