/*
 * Drives the switches between the city map and its quarters, and checks what they leave behind:
 * scene objects, locks on input, the selected quarter and the camera's zoom. Many steps skip the
 * buttons and publish messages, fire state chart events or call services directly, to reach
 * moments that taps would hardly hit. Since such calls only begin a switch, the helpers and tests
 * wait for the city or the quarter before they look at the result. The last test needs no running
 * game and checks only how a number is written.
 */
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/view/CityQuarterPresenter.h"
#include "game/features/city/view/CityStateChartModel.h"
#include "game/features/city/view/CityStateTweenHelper.h"
#include "game/features/city/view/QuarterCompletionSequences.h"
#include "game/features/input_restriction/InputRestrictionMessages.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quarter/view/QuarterView.h"
#include "game/features/shop/ShopUiData.h"
#include "game/shell/GameStateChart.h"
#include "game/shell/GameStateChartModel.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/BackButtonModel.h"
#include "modules/camera/CameraController.h"
#include "modules/camera/CameraMessages.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiService.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

constexpr char FirstQuarter[] = "quarter.test_01";
constexpr char SecondQuarter[] = "quarter.test_02";

class SceneSwitchTest : public PlayTest {
protected:
    SceneSwitchTest() { Options.Dev = true; }

    Core::IMessageHubService& Hub() { return Get<Core::IMessageHubService>(); }
    const QuarterDefinition& Definition(const char* id)
    {
        return *Get<IGameDefinitionDataProvider>().Get<QuarterDefinition>(id);
    }
    QuarterPtr Quarter(const char* id) { return Get<IQuarterDataProvider>().GetQuarterByDefinitionId(id); }
    QuarterView& ViewOf(const char* id) { return Get<CityQuarterPresenter>().GetQuarterView(Definition(id)); }

    // Completing the first quarter, raising the level and granting city currency prepare the
    // second quarter for building. The game is then restarted and has to come up in the city, not
    // in a quarter.
    void StartInCity()
    {
        Start();
        Cheat("complete-quarter", {{"quarterDefinition", FirstQuarter}});
        Cheat("increase-level");
        Cheat("resource", {{"definition-id", "resource.City"}, {"amount", "100000"}});
        Restart();
        ASSERT_TRUE(IsInCity());
    }

    // The build action is executed directly, without its dialog. It also leads into the new
    // quarter, so a test that needs the city has to call GoToCity afterwards.
    void BuildSecondQuarter()
    {
        const CityPtr city = Get<ICitiesDataProvider>().SelectedCity();
        ASSERT_EQ(Get<ActionLocator>().BuildQuarterAction->Execute({&Definition(SecondQuarter), city}), "");
        WaitForQuarter();
    }

    void GoToCity()
    {
        Get<GameStateChart>().TriggerEnterCityEvent();
        WaitForCity();
    }

    // This only asks and doesn't wait, because one test expects the request to be turned down. A
    // caller that expects to get in has to wait for the quarter itself.
    void AskToEnterSecondQuarter()
    {
        Hub().Publish(CityStateMessages::EnterQuarterStateMessage{.QuarterVO = Quarter(SecondQuarter)});
    }
};

TEST_F(SceneSwitchTest, TwentySwitchesLeaveNothingBehind)
{
    StartInCity();
    Screenshot("switch-city");
    BuildSecondQuarter();
    EXPECT_EQ(Get<ICitiesDataProvider>().SelectedQuarter()->DefinitionId(), SecondQuarter);

    std::vector<int> objects;
    // Each of the 11 visits goes to the city and back, which makes 22 switches. The objects are
    // counted in the quarter, two seconds after arrival, so that every count is taken at the same
    // point of the round.
    for (int visit = 0; visit < 11; ++visit) {
        GoToCity();
        Tap(ViewOf(SecondQuarter).quarterCollider->Object());
        WaitForQuarter();
        RunFor(2);
        objects.push_back(SceneManager::Instance().CountObjects());
    }
    // The last count is held against the second visit and not the first, so objects that are
    // created once and then kept don't pass for a leak.
    EXPECT_LE(objects.back(), objects[1]);
}

TEST_F(SceneSwitchTest, ATriggerInEveryFrameOfASwitchDoesNotStallIt)
{
    Start();
    // The condition also does the pushing: at each poll without a city presenter in the scene it
    // fires the enter event again, even while a switch is under way. Once the presenter exists it
    // only waits for the switch screen to report open and the city to be there.
    WaitUntil(
        [this] {
            if (Get<GameStateChartModel>().SwitchStateUiOpen && IsInCity())
                return true;
            if (!SceneManager::Instance().FindObjectOfType<CityQuarterPresenter>())
                Get<GameStateChart>().TriggerEnterCityEvent();
            return false;
        },
        "the city");
}

TEST_F(SceneSwitchTest, ACompletedQuarterIsCelebratedOnceWithTheCameraLocked)
{
    Start();
    std::vector<bool> cameraInput;
    // The subscription comes before the quarter is completed, so that no change of the camera
    // input is missed. The handler writes to a local vector and therefore has to be removed before
    // the test ends.
    Hub().Subscribe<InputRestrictionMessages::EnableCameraInputMessage>(
        this, [&](const auto& message) { cameraInput.push_back(message.Enabled); });
    Get<IQuarterService>().CompleteQuarter(Quarter(FirstQuarter), Time::UtcNow());
    GoToCity();
    // The pending quarter is already cleared when the city is reached, so a later visit finds
    // nothing left to celebrate.
    EXPECT_EQ(Get<GameStateChartModel>().PendingCompletedTransitionQuarter, nullptr);
    // During the show the back key must do nothing. The same press after the show opens the alert,
    // which proves that the key was locked and not merely without effect in the city.
    PressBack();
    EXPECT_FALSE(IsShown("AlertPopup"));

    // A tutorial's start check in between also gives the camera back, so the show's own end is its lock's release.
    WaitUntil(
        [&] { return !cameraInput.empty() && cameraInput.back() && Get<BackButtonModel>().BackButtonLockCount == 0; },
        "the end of the show");
    Hub().UnsubscribeAll(this);
    RunFor(1);
    PressBack();
    EXPECT_TRUE(IsShown("AlertPopup"));
}

TEST_F(SceneSwitchTest, AMissingConstructionSiteIsGivenUp)
{
    StartInCity();
    const auto slots = CityStateTweenHelper::SlotsOf(Definition(SecondQuarter));
    // The second quarter has not been built in this test, and the first argument is left empty.
    // The routine has to finish by itself instead of waiting for a site that never comes.
    const RoutineHandle hiding = Get<Core::ICoroutineService>().StartCoroutine(
        CityStateTweenHelper::HideBuildings({}, &ViewOf(SecondQuarter), slots));
    EXPECT_TRUE(RunUntil([&] { return !hiding.IsRunning(); }));
}

TEST_F(SceneSwitchTest, AQuarterCannotBeEnteredFromBehindAFullScreenView)
{
    StartInCity();
    BuildSecondQuarter();
    GoToCity();
    Get<Core::IUiService>().OpenUi(UiViews::OptionsPopup, UiLayers::Popups);
    RunFor(1);

    // The request comes while the options cover the city. Two seconds give a wrongly started
    // switch time to show, and then the player must still be in the city with no quarter selected.
    AskToEnterSecondQuarter();
    RunFor(2);
    EXPECT_TRUE(IsInCity());
    EXPECT_EQ(Get<ICitiesDataProvider>().SelectedQuarter(), nullptr);

    Get<Core::IUiService>().CloseUi(UiViews::OptionsPopup, UiLayers::Popups);
    RunFor(1);
    // The request is published anew once the view is closed, and this time it has to lead into the
    // quarter.
    AskToEnterSecondQuarter();
    WaitForQuarter();
}

TEST_F(SceneSwitchTest, TheCityComesBackFromFullScreenViewsWithTheLastOfThem)
{
    StartInCity();
    Core::IUiService& ui = Get<Core::IUiService>();
    const CityStateChartModel& model = Get<CityStateChartModel>();
    ui.OpenUi(UiViews::OptionsPopup, UiLayers::Popups);
    ui.OpenUi(UiViews::ShopPopup, UiLayers::Popups, ShopUiData{});
    RunFor(1);
    EXPECT_TRUE(model.IsInFullScreenPopupState);

    // The views are closed in the order they were opened, so the first close leaves the other one
    // standing. A state that ended with any close, instead of the last, would fail here.
    ui.CloseUi(UiViews::OptionsPopup, UiLayers::Popups);
    RunFor(1);
    EXPECT_TRUE(model.IsInFullScreenPopupState) << "the shop is still open";
    ui.CloseUi(UiViews::ShopPopup, UiLayers::Popups);
    RunFor(1);
    EXPECT_FALSE(model.IsInFullScreenPopupState);

    Tap(ViewOf(FirstQuarter).quarterCollider->Object());
    WaitFor("CompletedQuarterInfoPopup");
    // The info popup alone doesn't rule out a switch that begins behind it, so some time passes
    // before the city is checked.
    RunFor(2);
    EXPECT_TRUE(IsInCity()) << "a completed quarter is not entered";
}

TEST_F(SceneSwitchTest, LeavingASecondFocusBringsBackTheZoomFromBeforeTheFirst)
{
    Start();
    auto& camera = Get<Modules::CameraController>();
    const float zoom = camera.runtimeValues.CurrentZoomPercentageDampened;

    // The second focus begins while the first still holds. If it stored the zoom anew, leaving
    // would go back to 0.9 and not to the zoom read before the loop.
    for (const float target : {0.9f, 0.7f}) {
        const auto focus =
            Modules::CameraConfigurationFactory::GetFocusConfigurationByTransformWithZoom(nullptr, target);
        Hub().Publish(QuarterStateMessages::EnterFocusStateMessage{.FocusConfiguration = focus});
        RunFor(2);
        EXPECT_TRUE(camera.controllerConfig.DisableAllInput);
        EXPECT_EQ(camera.focusConfig.ZoomTargetValue, target);
    }

    Hub().Publish(QuarterStateMessages::EnterDefaultStateMessage{});
    // No frame runs between the message and these checks, so the input and the zoom target have to
    // be restored while the message is being published.
    EXPECT_FALSE(camera.controllerConfig.DisableAllInput);
    EXPECT_EQ(camera.focusConfig.ZoomTargetValue, zoom);
}

TEST_F(SceneSwitchTest, TheRenovationMultiplierRoundsHalvesToEven)
{
    // 2.125 is exact in binary and lies halfway between 2.12 and 2.13, so it shows the rule: the
    // even last digit wins, where rounding halves up would give 2.13. The 1.5 shows that no zero
    // is added at the end.
    EXPECT_EQ(RenovatedQuarterUIEffectSequence::MultiplierText(2.125), "x2.12");
    EXPECT_EQ(RenovatedQuarterUIEffectSequence::MultiplierText(1.5), "x1.5");
}

} // namespace

} // namespace Testing
