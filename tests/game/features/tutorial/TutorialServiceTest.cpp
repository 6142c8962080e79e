/*
 * Runs the tutorial service against small scenes built by the tests. Author registers a scene with
 * its restore points and a held step, Trigger blocks the input and lets the service look for a
 * tutorial, and the test then reads the model, the requests, the tracking events and the UI calls.
 * The held step stops a tutorial in the middle, so its running state can be examined before
 * Released lets it finish. A rule that returns in most tests is that the input must be given back
 * when no tutorial runs.
 */
#include "game/features/tutorial/TutorialService.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/assets/GameSceneCatalogue.h"
#include "game/assets/TutorialCatalogue.h"
#include "game/features/input_restriction/IInputRestrictionDataProvider.h"
#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/features/input_restriction/InputRestrictionInstaller.h"
#include "game/features/settings/ISettingsDataProvider.h"
#include "game/features/settings/ISettingsService.h"
#include "game/features/tracking/FeatureTrackingEventId.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "game/features/tutorial/TutorialContinueFromStep.h"
#include "game/features/tutorial/TutorialModel.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "schema/Tutorial.pb.h"
#include "tests/game/support/EconomyTest.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using namespace Engine;
using namespace Zavrinto::Game;
using Point = TutorialRestorePoint;

/// Notes the tutorial's events; the rest of tracking is not looked at here.
class RecordingTracking final : public IEventTrackingService {
public:
    void SendTrackingEvent(const TrackingEventId& event, const TrackingPayload& payload) override
    {
        // The name is copied into a string of its own, so the record does not depend on the event
        // object.
        Events.emplace_back(std::string(event.EventName), payload);
    }
    void TrackReadyToPlay() override {}
    void TrackShopOpen(const std::string&) override {}
    void TrackShopClose() override {}
    void TrackShopBuyAttempt(const std::string&, const ShopOffer&) override {}
    void TrackShopBuyConfirmAttempt(const ShopOffer&) override {}
    void TrackSettingsChanged() override {}
    std::string CreateMockSessionTrackingId() const override { return {}; }
    void TrackGameStatePerformance(const GameStatePerformance&) override {}

    std::vector<std::pair<std::string, TrackingPayload>> Events;
};

/// Holds the tutorial until the test lets it go.
struct HeldStep final : TutorialStep {
    // Static, because the scene creates the step and the test has no hold on it. The values
    // therefore outlive a test, and the fixture resets them.
    static inline bool Released = false;
    static inline int Runs = 0;
    Routine Run() override
    {
        ++Runs;
        co_yield WaitUntil{[] { return Released; }};
    }
};

class TutorialServiceTest : public EconomyTest {
protected:
    TutorialServiceTest()
    {
        HeldStep::Released = false;
        HeldStep::Runs = 0;
        // The service and what it needs are bound before the economy starts. The recording
        // tracking is bound under its own type as well, so that tests can read its events.
        Context().Bind<RecordingTracking>().As<IEventTrackingService>();
        Context().Install<InputRestrictionInstaller>();
        Context().Bind<GameSceneCatalogue>();
        Context().Bind<TutorialCatalogue>();
        Context().Bind<TutorialModel>();
        Context().Bind<TutorialService>().As<ITutorialService>();
        StartEconomy();
    }

    /// A tutorial scene: a held step, with a continue-from step before it for each point.
    static void Author(const AssetReference& scene, std::vector<Point> points)
    {
        // The scene is built only when it is loaded, after this function has returned, so the
        // points are captured by value. Registering under the catalogue's address is what makes
        // the service find it.
        Assets::Instance().Register<SceneDefinition>(scene.Address, [points] {
            return SceneDefinition{
                "Tutorial", [points](Scene& scene) {
                    SceneObject& root = scene.CreateObject("Steps");
                    // Children run in the order they are created, so the points come first and the
                    // single held step comes after them.
                    for (Point point : points)
                        root.CreateChild("Continue").AddComponent<TutorialContinueFromStep>().restorePoint = point;
                    root.CreateChild("Held").AddComponent<HeldStep>();
                }};
        });
    }

    /// Lets the service look for a tutorial, as the listener does, and steps until it has settled.
    void Trigger()
    {
        // Input is blocked before the service is asked, so an unblocked input afterwards shows
        // that the service gave it back.
        Get<IInputRestrictionService>().SetInputEnabled(false, false);
        Get<Zavrinto::Core::ICoroutineService>().StartCoroutine(Service().TryStartOrResumeTutorialAsync());
        Step(5);
    }

    ITutorialService& Service() { return Get<ITutorialService>(); }
    TutorialModel& Model() { return Get<TutorialModel>(); }
    bool IsInputBlocked() { return Get<IInputRestrictionDataProvider>().IsInputBlocked(); }
    // Collects the keys of the requests sent to one path, in their order. The body's type decides
    // which field is read, and a request of another type is passed over.
    std::vector<std::string> Sent(std::string_view path)
    {
        std::vector<std::string> bodies;
        for (const auto& request : Gateway().Requests) {
            if (request.Call->Destination != path)
                continue;
            if (const auto* finish = dynamic_cast<const FinishTutorialRequest*>(request.Call->Body.get()))
                bodies.push_back(finish->tutorial_key());
            else if (const auto* save = dynamic_cast<const SaveRestorePointRequest*>(request.Call->Body.get()))
                bodies.push_back(save->restore_key());
        }
        return bodies;
    }
    const GameSceneCatalogue Scenes;
};

TEST_F(TutorialServiceTest, ANewPlayerRunsTheFirstTutorialThroughToItsFinish)
{
    Author(Scenes.FirstQuarterTutorialScene, {Point::FirstQuarterTutorialStart});
    Service().SetAllowTutorialTriggering(true);
    Trigger();

    EXPECT_TRUE(Model().IsTutorialRunning());
    EXPECT_EQ(HeldStep::Runs, 1);
    EXPECT_TRUE(IsInputBlocked()) << "the start point blocks everything";
    // Reaching a restore point saves it on the server, even when the tutorial starts from its
    // beginning.
    EXPECT_EQ(Sent("/game/tutorial/save-restore-point"), std::vector<std::string>{"FirstQuarterTutorialStart"});
    const auto& events = Get<RecordingTracking>().Events;
    // Three events: the start, the restore point and the held step. The tutorial waits there, so
    // no more can follow yet.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].first, "tutorial-start");
    EXPECT_EQ(events[1].second.at("tutorial_step_id"), TrackingValue(1000));
    EXPECT_EQ(events[1].second.at("tutorial_step_name"), TrackingValue("FirstQuarterTutorialStart"));
    EXPECT_EQ(events[1].second.at("is_funnel"), TrackingValue(true));
    EXPECT_EQ(events[2].second.at("tutorial_step_name"), TrackingValue("HeldStep"));

    // Lets the held step end. The frames after it give the service time to finish the tutorial,
    // unload the scene and free the input.
    HeldStep::Released = true;
    Step(3);
    EXPECT_FALSE(Model().IsTutorialRunning());
    EXPECT_TRUE(Model().IsTutorialFinished(TutorialKeys::FirstQuarterTutorial));
    EXPECT_EQ(Sent("/game/tutorial/finish"), std::vector<std::string>{"FirstQuarterTutorial"});
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_EQ(SceneManager::Instance().Find("Steps"), nullptr) << "its scene is unloaded";
}

TEST_F(TutorialServiceTest, ARestorePointMissingFromTheSceneFinishesTheTutorialAndTheNextOneStillRuns)
{
    Author(Scenes.SecondQuarterTutorialScene, {Point::SecondQuarterTutorialStart});
    Author(Scenes.FirstQuarterTutorialScene, {Point::FirstQuarterTutorialStart});
    // The scene has only the start point, so the point to resume from cannot be found. Finishing
    // the tutorial instead of starting it over keeps the player from being stuck on it at each
    // start.
    Service().UpdateTutorialStates({}, Point::SecondQuarterMilestoneReachable);
    Service().SetAllowTutorialTriggering(true);
    Trigger();

    EXPECT_TRUE(TakeError("Should Restore from SecondQuarterMilestoneReachable but it wasn't found"));
    EXPECT_EQ(HeldStep::Runs, 0);
    EXPECT_TRUE(Model().IsTutorialFinished(TutorialKeys::SecondQuarterTutorial));
    EXPECT_EQ(Sent("/game/tutorial/finish"), std::vector<std::string>{"SecondQuarterTutorial"});
    EXPECT_FALSE(IsInputBlocked());

    // The run that never began must not count as running: the next start keeps the scene it loads.
    Trigger();
    // The first tutorial is not finished in the map given above, so the next trigger picks it up,
    // and this time the held step does run.
    EXPECT_EQ(HeldStep::Runs, 1);
    EXPECT_EQ(Model().ActiveTutorial, TutorialKeys::FirstQuarterTutorial);
    EXPECT_NE(SceneManager::Instance().Find("Steps/Held"), nullptr);
}

TEST_F(TutorialServiceTest, AResumedTutorialRebuildsItsScreenAndSendsItsPointAgain)
{
    Author(Scenes.SecondQuarterTutorialScene, {Point::SecondQuarterTutorialStart, Point::SecondQuarterToggleMaxButton,
                                               Point::SecondQuarterUpgradeBuilding});
    // Switched on beforehand, so that finding it off again shows the resumed point has rebuilt the
    // screen it needs.
    Get<ISettingsService>().ToggleMaxUpgrades(true);
    // The restore point alone leads to the second quarter's tutorial. Its start point stands
    // before the wanted one in the scene and is therefore skipped.
    Service().UpdateTutorialStates({{TutorialKeys::CityMapTutorial, true}}, Point::SecondQuarterToggleMaxButton);
    Service().SetAllowTutorialTriggering(true);
    Trigger();

    EXPECT_FALSE(Get<ISettingsDataProvider>().IsMaxUpgradesActive());
    EXPECT_TRUE(IsInputBlocked());
    EXPECT_EQ(Sent("/game/tutorial/save-restore-point"),
              (std::vector<std::string>{"SecondQuarterToggleMaxButton", "SecondQuarterUpgradeBuilding"}))
        << "the steps before the point are skipped, and the point goes out again";
    // The first event of a resumed run belongs to the restore point itself, not to the start of
    // the scene.
    EXPECT_EQ(Get<RecordingTracking>().Events.front().second.at("tutorial_step_id"), TrackingValue(3001));
    EXPECT_EQ(HeldStep::Runs, 1);
}

TEST_F(TutorialServiceTest, AResumedTutorialRestoresItsScreenBeforeItBlocksInputAndClosesPopups)
{
    // The city map tutorial's points live in the prestige scene, so this is the scene that has to
    // be registered.
    Author(Scenes.PrestigeTutorialScene, {Point::CityMapTutorialStart, Point::CityMapTutorialLeveledUp});
    Service().UpdateTutorialStates({}, Point::CityMapTutorialLeveledUp);
    Service().SetAllowTutorialTriggering(true);
    Trigger();

    using Recorded = RecordingUiService;
    const std::vector<std::string>& calls = Ui().Calls;
    const std::string levelUp = Recorded::Opening(UiViews::PlayerLevelPopup, UiLayers::PortraitPopups);
    // Calls made before the level popup are of no interest. From there on the list has to match
    // exactly, so an extra call at the end would fail as well.
    const auto restored = std::ranges::find(calls, levelUp);
    ASSERT_NE(restored, calls.end()) << ::testing::PrintToString(calls);
    // First the screen is restored, then the blocker opens, and only then are the five layers
    // closed.
    EXPECT_THAT(
        std::vector(restored, calls.end()),
        ::testing::ElementsAre(levelUp, Recorded::Opening(UiViews::TutorialInputBlocker, UiLayers::InputBlocker),
                               Recorded::Closing(UiLayers::Popups), Recorded::Closing(UiLayers::PortraitPopups),
                               Recorded::Closing(UiLayers::Chests), Recorded::Closing(UiLayers::PopupsForeground),
                               Recorded::Closing(UiLayers::TabBarViews)));
}

TEST_F(TutorialServiceTest, ATutorialThatCannotRunGivesTheGameBack)
{
    struct Case {
        const char* name;
        TutorialFinishedMap finished;
        Point restorePoint;
        bool authored;
        const char* error;
    };
    // The first case has its scene, so only the finished mark can stop it. The second is not
    // marked finished, so only the missing scene can.
    const Case cases[] = {
        {"finished already",
         {{TutorialKeys::CityMapTutorial, true}},
         Point::CityMapTutorialLeveledUp,
         true,
         "it is finished already"},
        {"scene missing", {}, Point::BeachPropertyBought, false, "could not be loaded"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.authored)
            Author(Scenes.PrestigeTutorialScene, {Point::CityMapTutorialStart, Point::CityMapTutorialLeveledUp});
        Service().UpdateTutorialStates(test.finished, test.restorePoint);
        Service().SetAllowTutorialTriggering(true);
        Trigger();

        EXPECT_TRUE(TakeError(test.error));
        // Clears whatever else this case has logged, so that it cannot reach the next case or the
        // end of the test.
        TakeErrors();
        EXPECT_FALSE(Model().IsTutorialRunning());
        // The point has to be cleared, or the next trigger would try the same tutorial again and
        // fail the same way.
        EXPECT_EQ(Model().RestorePoint, Point::None);
        EXPECT_FALSE(IsInputBlocked());
        EXPECT_EQ(HeldStep::Runs, 0);
    }
}

TEST_F(TutorialServiceTest, ATutorialTheGameDoesNotCarryIsNeverOffered)
{
    Service().SetAllowTutorialTriggering(true);
    Trigger();
    EXPECT_FALSE(Model().IsTutorialRunning()) << "a new player, but no scene for the first tutorial";
    EXPECT_FALSE(IsInputBlocked());
    // A tutorial without a scene must not be reported as finished, since it could still be played
    // later.
    EXPECT_TRUE(Sent("/game/tutorial/finish").empty());

    Author(Scenes.FirstQuarterTutorialScene, {Point::FirstQuarterTutorialStart});
    // The scene is there now, and the same service starts it. The earlier miss was not remembered
    // against the tutorial.
    Trigger();
    EXPECT_EQ(Model().ActiveTutorial, TutorialKeys::FirstQuarterTutorial);
    EXPECT_EQ(HeldStep::Runs, 1);
}

TEST_F(TutorialServiceTest, AStoppedTutorialKeepsItsKeyButNoLongerBlocksInput)
{
    Author(Scenes.FirstQuarterTutorialScene, {Point::FirstQuarterTutorialStart});
    Service().SetAllowTutorialTriggering(true);
    Trigger();
    ASSERT_EQ(HeldStep::Runs, 1);

    Service().StopTutorial(true);
    Step(2);
    // The key is kept although nothing runs any more, and it is what holds back another tutorial
    // further down.
    EXPECT_EQ(Model().ActiveTutorial, TutorialKeys::FirstQuarterTutorial);
    EXPECT_FALSE(IsInputBlocked());

    // Trigger blocks the input again. The service starts nothing because of the held key, but it
    // still has to lift the block.
    Trigger();
    EXPECT_FALSE(IsInputBlocked()) << "a later trigger message must not strand the player";
    EXPECT_EQ(HeldStep::Runs, 1) << "nothing else starts while the key is held";
    EXPECT_TRUE(Sent("/game/tutorial/finish").empty());
}

TEST_F(TutorialServiceTest, RestorePointsMapToTheirTutorialsAndStrayValuesAreRefused)
{
    EXPECT_EQ(TutorialService::TutorialOf(Point::None), TutorialKeys::None);
    EXPECT_EQ(TutorialService::TutorialOf(Point::BusinessQuarterUnlockLeveledUp), TutorialKeys::BusinessQuarterUnlock);
    EXPECT_EQ(TutorialService::TutorialOf(Point::BusinessQuarterIntroductionStart),
              TutorialKeys::BusinessQuarterIntroduction);
    EXPECT_EQ(TutorialService::TutorialOf(Point::SecondQuarterAutomatedBuilding), TutorialKeys::SecondQuarterTutorial);
    // A value that belongs to no tutorial is refused with an exception. Mapping it to None would
    // make it look like a player without a restore point.
    EXPECT_THROW(TutorialService::TutorialOf(static_cast<Point>(108)), std::out_of_range);
    EXPECT_THROW(TutorialService::TutorialOf(static_cast<Point>(410)), std::out_of_range);
}

} // namespace

} // namespace Testing
