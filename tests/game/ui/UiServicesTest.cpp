#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/integration/ui/UiPresenterKestro.h"
#include "game/integration/ui/UiServiceExtension.h"
#include "game/network/NetworkModel.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/alerts/AlertPopupUiData.h"
#include "game/ui/alerts/ConfirmationMessages.h"
#include "game/ui/alerts/ConfirmationPopupUiData.h"
#include "game/ui/services/BackButtonModel.h"
#include "game/ui/services/ShowInteractionBlockerMessage.h"
#include "game/ui/services/WorldCameraModel.h"
#include "game/ui/widgets/AdjustParticleRenderOrderToCurrentCanvas.h"
#include "game/ui/widgets/ConstantScreenScaler.h"
#include "game/ui/widgets/UiEnvelopeImageInParent.h"
#include "modules/application/IApplicationService.h"
#include "modules/camera/CameraController.h"
#include "tests/game/support/FakeServices.h"
#include "tests/game/support/UiTest.h"

namespace Zavrinto::Game {
namespace {

using namespace Core;
using namespace Engine;
using Catalogue = UiTemplatesCatalogue;

struct Ping : IMessage {};

// Subscribes at each opening and never unsubscribes itself. Ending the subscription is left to the
// base class, and the number of pings shows whether that happened.
class Dialog final : public UiPresenterKestro<> {
public:
    int pings = 0;

private:
    void OnOpened() override
    {
        UiPresenterKestro::OnOpened();
        Subscribe<Ping>(this, [this] { ++pings; });
    }
};

class Alert final : public UiPresenterKestro<AlertPopupUiData> {
    void OnClosed() override
    {
        UiPresenterKestro::OnClosed();
        // Published after the base class has finished closing. The alert test relies on a close to
        // bring up the next waiting alert.
        messageHubService->Publish(AlertMessages::AlertPopupClosed{});
    }
};

/// Reads its record as soon as it has it.
class Picky final : public UiPresenterKestro<AlertPopupUiData> {
    // The value is thrown away because the read itself matters: without a record it fails while
    // the dialog is still being opened.
    void OnSetInitialData() override { (void)UiData(); }
};

// Has no close button, so the back key stays locked for as long as it is open.
class Question final : public TypedUiPresenter<ConfirmationPopupUiData> {};

// Keeps the reasons of the reload requests instead of reloading; the other answers are neutral.
struct ReloadRecorder final : Modules::IApplicationService {
    void Reload(Modules::ReconnectReason reason) override { Reloads.push_back(reason); }
    std::string GetAppVersion() const override { return {}; }
    int GetVersionCode() override { return 0; }
    std::string GetFullVersionString() override { return {}; }
    bool IsNetworkConnected() const override { return true; }
    bool IsProductionAppIdentifier() const override { return false; }
    void QuitApp() override {}

    std::vector<Modules::ReconnectReason> Reloads;
};

void BuildDialog(SceneObject& root)
{
    SceneObject& cross = root.CreateChild("Close");
    // Gives the button an area that a tap can hit, as the button itself draws nothing.
    cross.AddComponent<HitArea>();
    root.AddComponent<Dialog>().closeButton = &cross.AddComponent<Button>();
}

void BuildFullScreenDialog(SceneObject& root)
{
    BuildDialog(root);
    // A full screen dialog switches off the canvas of the city layers behind it, which must come
    // back when the dialog goes.
    root.GetComponent<Dialog>()->isFullScreen = true;
}

class UiServicesTest : public Testing::UiTest {
protected:
    // Registers the templates that several tests share. Registration stays open after StartUi, so
    // a test can still add a template or replace one.
    UiServicesTest()
    {
        const auto bare = [](SceneObject& root) { root.AddComponent<UiPresenter>(); };
        Catalogue::Register(&Catalogue::QuestsPanel, bare);
        Catalogue::Register(&Catalogue::TutorialPanel, bare);
        Catalogue::Register(&Catalogue::OptionsPopup, BuildFullScreenDialog);
        Catalogue::Register(&Catalogue::AlertPopup, [](SceneObject& root) { root.AddComponent<Alert>(); });
        Catalogue::Register(&Catalogue::ConfirmationPopup, [](SceneObject& root) { root.AddComponent<Question>(); });
        StartUi();
    }

    int Locks() { return Context().Resolve<BackButtonModel>().BackButtonLockCount; }

    // Registers the consumer anew whenever the message asks for consumers, so the order of the
    // OnBack calls decides who comes first within a type. The counter is held by reference and
    // must outlive the last back key press.
    void OnBack(BackButtonConsumerType type, int& count)
    {
        Hub().Subscribe<BackButtonMessages::RegisterBackButtonConsumerMessage>(this, [this, type, &count] {
            Context().Resolve<IBackButtonService>().RegisterBackButtonConsumer(type, {this, [&count] { ++count; }});
        });
    }

    // Compares addresses, not contents: a view is identified by its object in UiViews, and a copy
    // of that object would not be found.
    static bool IsShown(const IUiDefinition& view)
    {
        return std::ranges::count(Shown<UiPresenter>(), &view, &UiPresenter::UiDefinition) > 0;
    }
};

TEST_F(UiServicesTest, ATapOnTheCloseButtonClosesTheDialogAndEndsItsSubscriptions)
{
    Open(UiViews::OptionsPopup, UiLayers::Popups);
    Dialog& dialog = *Shown<Dialog>().at(0);
    Hub().Publish(Ping{});

    Ui().SetLayerVisible(UiLayers::Popups, false);
    // A button on a hidden layer must not take the tap, so the dialog stays open although it is
    // still active.
    Player().Tap(dialog.closeButton->Object());
    EXPECT_TRUE(IsShown(UiViews::OptionsPopup));

    Ui().SetLayerVisible(UiLayers::Popups, true);
    Player().Tap(dialog.closeButton->Object());
    EXPECT_FALSE(IsShown(UiViews::OptionsPopup));
    Hub().Publish(Ping{});
    // Only the ping sent while the dialog was open counts. The reference is still valid here
    // because closing keeps the object.
    EXPECT_EQ(dialog.pings, 1);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(UiServicesTest, TheBackKeyRunsOnlyTheFirstOfTheHighestConsumers)
{
    int exits = 0;
    int switches = 0;
    int laterSwitches = 0;
    OnBack(BackButtonConsumerType::ExitApp, exits);
    OnBack(BackButtonConsumerType::SwitchGameMode, switches);
    OnBack(BackButtonConsumerType::SwitchGameMode, laterSwitches);
    Open(UiViews::OptionsPopup, UiLayers::Popups);

    // The dialog outranks both other types and uses up this press. The second press then reaches
    // the higher of the remaining types, and there only the consumer that registered first.
    Player().PressBack();
    EXPECT_FALSE(IsShown(UiViews::OptionsPopup));
    EXPECT_EQ(switches, 0);

    Player().PressBack();
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(exits + laterSwitches, 0);
}

TEST_F(UiServicesTest, TheBackKeyClosesTheDialogInFrontFirst)
{
    Catalogue::Register(&Catalogue::LanguagePopup, BuildDialog);
    Catalogue::Register(&Catalogue::QuestDetailsPopup, BuildDialog);
    Catalogue::Register(&Catalogue::QuestDetailsInfoPopup, BuildDialog);
    struct Opened {
        const IUiDefinition& View;
        const UiLayerDefinition& Layer;
    };
    const struct {
        std::vector<Opened> Stack;                 // in the order opened
        std::vector<const IUiDefinition*> Closing; // one back key each
    } cases[] = {
        {{{UiViews::OptionsPopup, UiLayers::Popups}, {UiViews::LanguagePopup, UiLayers::Popups}},
         {&UiViews::LanguagePopup, &UiViews::OptionsPopup}},
        {{{UiViews::QuestDetailsPopup, UiLayers::PortraitPopups},
          {UiViews::QuestDetailsInfoPopup, UiLayers::PortraitPopups}},
         {&UiViews::QuestDetailsInfoPopup, &UiViews::QuestDetailsPopup}},
        // The layer in front wins, whichever opened first.
        {{{UiViews::OptionsPopup, UiLayers::TabBarViews}, {UiViews::LanguagePopup, UiLayers::Popups}},
         {&UiViews::LanguagePopup, &UiViews::OptionsPopup}},
        {{{UiViews::LanguagePopup, UiLayers::Popups}, {UiViews::OptionsPopup, UiLayers::TabBarViews}},
         {&UiViews::LanguagePopup, &UiViews::OptionsPopup}},
        // Opened again, the lower one comes to the front of its layer.
        {{{UiViews::QuestDetailsPopup, UiLayers::PortraitPopups},
          {UiViews::QuestDetailsInfoPopup, UiLayers::PortraitPopups},
          {UiViews::QuestDetailsPopup, UiLayers::PortraitPopups}},
         {&UiViews::QuestDetailsPopup, &UiViews::QuestDetailsInfoPopup}},
    };
    // The cases share one fixture, so each has to end without dialogs and locks or it would
    // distort the next one.
    for (const auto& stack : cases) {
        for (const Opened& opened : stack.Stack)
            Open(opened.View, opened.Layer);
        for (const IUiDefinition* view : stack.Closing) {
            SCOPED_TRACE(view->ToString());
            // Proves that the previous press closed just one dialog. In the last case a view is
            // opened twice but closed once, as opening it again only moves it to the front.
            EXPECT_TRUE(IsShown(*view));
            Player().PressBack();
            EXPECT_FALSE(IsShown(*view));
        }
        EXPECT_TRUE(Shown<Dialog>().empty());
        EXPECT_EQ(Locks(), 0);
    }
}

TEST_F(UiServicesTest, ATutorialOrADialogWithoutCloseButtonLocksTheBackKey)
{
    int exits = 0;
    OnBack(BackButtonConsumerType::ExitApp, exits);
    Tutorial().Running = TutorialKeys::FirstQuarterTutorial;
    Player().PressBack();
    Tutorial().Running = TutorialKeys::None;

    Open(UiViews::ConfirmationPopup, UiLayers::PopupsForeground);
    Player().PressBack();
    // Covers both presses so far: the one during the tutorial and the one under the question.
    // Neither may fall through to the consumer that exits the app.
    EXPECT_EQ(exits, 0);

    Ui().CloseAllUi();
    Player().PressBack();
    EXPECT_EQ(exits, 1);
}

TEST_F(UiServicesTest, ADialogOffThePopupLayersGivesUpNoLockAndLeavesAQuestionOverItLocked)
{
    for (const UiLayerDefinition* layer : {&UiLayers::TabBarViews, &UiLayers::Panels}) {
        SCOPED_TRACE(layer->Name);
        Open(UiViews::OptionsPopup, *layer);
        // Guards against giving up a lock that was never taken. The count would then be -1, the
        // question's single lock would raise it only to 0, and the back key would work under a
        // question that needs an answer.
        EXPECT_EQ(Locks(), 0);
        Open(UiViews::ConfirmationPopup, UiLayers::PopupsForeground);
        Player().PressBack();
        EXPECT_TRUE(IsShown(UiViews::ConfirmationPopup));
        EXPECT_TRUE(IsShown(UiViews::OptionsPopup));

        Ui().CloseUi(UiViews::ConfirmationPopup, UiLayers::PopupsForeground);
        // With the question gone its lock is gone too, so the same key now reaches the dialog
        // below.
        Player().PressBack();
        EXPECT_FALSE(IsShown(UiViews::OptionsPopup));
        EXPECT_EQ(Locks(), 0);
    }
}

TEST_F(UiServicesTest, UnloadingAnOpenDialogGivesBackTheCityLayersAndTheLock)
{
    Open(UiViews::QuestsPanel, UiLayers::CityPanels);
    // The parent of a presenter is its layer, and it is the layer's canvas that gets switched off.
    // It is looked up now, before the dialog adds a second presenter to the list.
    const Canvas& cityPanels = *Shown<UiPresenter>().at(0)->Object().Parent()->GetComponent<Canvas>();
    Open(UiViews::OptionsPopup, UiLayers::Popups);
    EXPECT_FALSE(cityPanels.IsEnabled());

    // Unloads the dialog without closing it first, so this path has to undo the covering and the
    // lock as well.
    Ui().UnloadAllUiOnLayer(UiLayers::Popups);
    EXPECT_TRUE(cityPanels.IsEnabled());
    EXPECT_EQ(Locks(), 0);
}

TEST_F(UiServicesTest, ADialogThatCannotReadItsRecordGivesBackTheScreenAndTheBackKey)
{
    Catalogue::Register(&Catalogue::LanguagePopup, [](SceneObject& root) {
        SceneObject& cross = root.CreateChild("Close");
        cross.AddComponent<HitArea>();
        auto& dialog = root.AddComponent<Picky>();
        dialog.closeButton = &cross.AddComponent<Button>();
        dialog.isFullScreen = true;
    });
    Open(UiViews::QuestsPanel, UiLayers::CityPanels);
    const Canvas& cityPanels = *Shown<UiPresenter>().at(0)->Object().Parent()->GetComponent<Canvas>();

    // Opened without data, so the read fails half way through the opening. The template is full
    // screen and has a close button so that both the covering and the back key handling are at
    // stake.
    Open(UiViews::LanguagePopup, UiLayers::Popups);
    EXPECT_TRUE(TakeError("data record is missing"));
    EXPECT_FALSE(IsShown(UiViews::LanguagePopup));
    EXPECT_TRUE(cityPanels.IsEnabled());
    EXPECT_EQ(Locks(), 0);

    int exits = 0;
    OnBack(BackButtonConsumerType::ExitApp, exits);
    // A count of 0 alone would not show that the failed dialog also left the list of consumers;
    // this press would then end at the dialog.
    Player().PressBack();
    EXPECT_EQ(exits, 1);
}

TEST_F(UiServicesTest, AlertsWaitTheirTurnWhileConfirmationsStack)
{
    Hub().Publish(AlertMessages::ShowErrorMessage{.MessageText = "first"});
    Hub().Publish(AlertMessages::ShowInfoMessage{.MessageText = "second"});
    Hub().Publish(AlertMessages::ShowAlertMessage{.HeadlineText = "Third"});
    Hub().Publish(ConfirmationMessages::ShowConfirmationMessage{.MessageText = "Sure?"});
    Hub().Publish(ConfirmationMessages::ShowConfirmationMessage{.MessageText = "Really?"});
    FinishLoading();
    ASSERT_EQ(Shown<Question>().size(), 2u);
    // Both questions are shown at once, the newer one last.
    EXPECT_EQ(Shown<Question>()[1]->UiData().MessageText, "Really?");

    // The error and info messages carry no headline here, so theirs are defaults. Only the error
    // offers a reset.
    for (const auto& [headline, offersReset] : {std::pair{"Oops!", true}, {"Info", false}, {"Third", false}}) {
        ASSERT_EQ(Shown<Alert>().size(), 1u);
        Alert& alert = *Shown<Alert>()[0];
        EXPECT_EQ(alert.UiData().HeadlineText, headline);
        EXPECT_EQ(bool(alert.UiData().ResetAction), offersReset);
        // No frame is stepped before the next round, so the following alert must be up by the time
        // Close returns.
        alert.Close();
    }
    EXPECT_TRUE(Shown<Alert>().empty());
}

TEST_F(UiServicesTest, AnErrorAlertsResetForgetsThePlayerAndReloadsAlsoBeforeAServerIsChosen)
{
    Context().Bind<ReloadRecorder>().As<Modules::IApplicationService>();
    Context().Bind<Testing::LoggedInPortal>().As<IPortalService>();
    Context().Bind<NetworkModel>();
    Preferences::SetInt("Choice", 1);
    Hub().Publish(AlertMessages::ShowErrorMessage{});
    FinishLoading();
    // Kept as a copy so that it can be run twice, first without a chosen server and then with one.
    const Callback<> reset = Shown<Alert>().at(0)->UiData().ResetAction;

    reset();
    EXPECT_FALSE(Preferences::HasKey("Choice"));
    Context().Resolve<NetworkModel>().SelectServer("https://master.test");
    reset();
    // One entry for two resets: the first had no server whose credentials it could delete, yet it
    // still cleared the preferences and asked for a reload.
    EXPECT_EQ(Context().Resolve<Testing::LoggedInPortal>().DeletedCredentials,
              std::vector<std::string>{"https://master.test"});
    EXPECT_EQ(Context().Resolve<ReloadRecorder>().Reloads, std::vector(2, Modules::ReconnectReason::Error));
}

TEST_F(UiServicesTest, BlockerRequestsAreCountedPerType)
{
    using enum ShowInteractionBlockerMessage::BlockerType;
    const auto request = [this](bool show, auto type) {
        Hub().Publish(ShowInteractionBlockerMessage{.Show = show, .Type = type});
    };

    // A hide without a show must not go below 0. The loading count then runs 0, 1, 2, 1 and the
    // spinner stays; had it started at -1, it would be 0 by now and the spinner gone.
    request(false, Loading);
    request(true, Loading);
    request(true, Loading);
    request(true, Invisible);
    request(false, Loading);
    EXPECT_TRUE(IsShown(UiViews::LoadingSpinner));

    request(false, Loading);
    EXPECT_FALSE(IsShown(UiViews::LoadingSpinner));
    // The invisible blocker has a count of its own, still 1, which the loading requests do not
    // touch.
    EXPECT_TRUE(IsShown(UiViews::InvisibleInputBlocker));
}

TEST_F(UiServicesTest, TheTutorialsViewsAreClosedApartFromTheRest)
{
    Open(UiViews::TutorialPanel, UiLayers::Tutorial);
    Open(UiViews::QuestsPanel, UiLayers::CityPanels);
    UiServiceExtension::CloseAllExceptTutorial(Ui());
    EXPECT_TRUE(IsShown(UiViews::TutorialPanel));
    EXPECT_FALSE(IsShown(UiViews::QuestsPanel));

    UiServiceExtension::CloseTutorialUi(Ui());
    EXPECT_FALSE(IsShown(UiViews::TutorialPanel));
}

TEST_F(UiServicesTest, AMissingOrBrokenTemplateIsReportedAndCanBeMended)
{
    Open(UiViews::QuarterBuildOverlay, UiLayers::CityOverlays);
    EXPECT_TRUE(TakeError("Could not load: QuarterBuildOverlay - Ui/QuarterBuild "));

    Catalogue::Register(&Catalogue::QuarterBuild, [](SceneObject&) { throw std::runtime_error("Broken"); });
    Open(UiViews::QuarterBuildOverlay, UiLayers::CityOverlays);
    EXPECT_TRUE(TakeError("Could not load"));
    // Drops whatever else the exception logged, so that it is not taken for an error of the next
    // opening.
    TakeErrors();

    // Neither failure may be remembered: the same view opens as soon as a working template is
    // registered.
    Catalogue::Register(&Catalogue::QuarterBuild, BuildFullScreenDialog);
    Open(UiViews::QuarterBuildOverlay, UiLayers::CityOverlays);
    EXPECT_TRUE(IsShown(UiViews::QuarterBuildOverlay));
}

TEST_F(UiServicesTest, TheScalersMatchSlidesFromPhoneToTablet)
{
    // The match slides with height over width, from 0 at 16:9 to 1 at 4:3. For 1200 × 1920 the
    // ratio is 1.6, so (1.778 - 1.6) / (1.778 - 1.333) = 0.4. The tall phone and the landscape
    // screen lie beyond the ends and are held at 0 and 1.
    const std::tuple<int, int, float> screens[] = {
        {1080, 2340, 0}, {1200, 1920, 0.4f}, {1536, 2048, 1}, {1920, 1080, 1}};
    for (const auto& [width, height, match] : screens) {
        Screen::SetSize(width, height);
        EXPECT_NEAR(UiLayers::MatchWidthOrHeight(), match, 1e-5);
    }
    EXPECT_EQ(UiLayers::Popups.MatchWidthOrHeight(), 0) << "the layers keep the first reading";
}

TEST_F(UiServicesTest, TheWorldCameraFallsBackToTheMainOneOnceItsSceneIsGone)
{
    Engine::Camera& main = Engine::SceneObject::Create("Main").AddComponent<Engine::Camera>();
    main.isMain = true;
    Engine::Camera& quarter = Engine::SceneObject::Create("QuarterCamera").AddComponent<Engine::Camera>();
    WorldCameraModel model;
    model.SetWorldCamera(&quarter);
    EXPECT_EQ(model.WorldCamera(), &quarter);

    // Nobody tells the model that its camera is gone; it has to notice by itself. With no main
    // camera left either it returns null, so callers must be ready for that.
    quarter.Object().Destroy();
    Step();
    EXPECT_EQ(model.WorldCamera(), &main);
    main.Object().Destroy();
    Step();
    EXPECT_EQ(model.WorldCamera(), nullptr);
}

TEST_F(UiServicesTest, ParticlesInACanvasDrawInFrontOfItsRootEvenWhileHidden)
{
    SceneObject& root = SceneObject::Create("Root");
    root.AddComponent<Canvas>().SetSortingOrder(10);
    SceneObject& effect = root.CreateChild("Panel").CreateChild("Effect");
    effect.AddComponent<AdjustParticleRenderOrderToCurrentCanvas>().additionalSortingOrder = 1;
    SceneObject& sparks = effect.CreateChild("Sparks");
    auto& particles = sparks.AddComponent<ParticleSystem>();
    // An inactive child must get its order too, or it would be drawn behind the panel once it is
    // shown.
    sparks.SetActive(false);
    Step();
    // The root's 10 plus the additional 1. The panel in between has no canvas and is passed over.
    EXPECT_EQ(particles.sortingOrder, 11);

    SceneObject::Create("Loose").AddComponent<AdjustParticleRenderOrderToCurrentCanvas>();
    Step();
    EXPECT_TRUE(TakeError("had no canvas in root"));
}

TEST_F(UiServicesTest, AWorldMarkerKeepsItsSizeOnScreenAtEveryZoom)
{
    Engine::Camera& camera = SceneObject::Create("Camera").AddComponent<Engine::Camera>();
    camera.orthographic = true;
    auto& controller = SceneObject::Create("Controller").AddComponent<Modules::CameraController>();
    controller.gameCamera = &camera;
    controller.runtimeValues.CurrentZoomPercentage = 0.5f;
    Context().BindInstance(controller);

    SceneObject& marker = SceneObject::Create("Marker");
    marker.SetPosition({1, 2, 10});
    marker.AddComponent<ConstantScreenScaler>();
    // Measures the height of one local unit of the marker as a share of the screen height.
    const auto span = [&] {
        const Vector3 up = marker.Position() + Vector3(0, marker.LocalScale().y, 0);
        return glm::distance(camera.WorldToViewportPoint(marker.Position()), camera.WorldToViewportPoint(up));
    };
    for (const float size : {5.0f, 20.0f}) {
        camera.orthographicSize = size;
        Step();
        // The view is twice the orthographic size high, so the scale has to be 0.1125 × 10 = 1.125
        // at size 5 and 4.5 at size 20.
        EXPECT_NEAR(span(), 0.1125f, 1e-4f) << size;
    }

    // Far off screen, and without a camera, it keeps what it had.
    marker.SetLocalScale(Vector3(3));
    marker.SetPosition({1000, 2, 10});
    Step();
    EXPECT_EQ(marker.LocalScale(), Vector3(3));
    camera.Object().Destroy();
    Step();
    // Moved back only after the camera is gone, so that the missing camera and not the position is
    // what keeps the scale.
    marker.SetPosition({1, 2, 10});
    Step();
    EXPECT_EQ(marker.LocalScale(), Vector3(3));
}

TEST_F(UiServicesTest, AnEnvelopeTakesTheShapeOfItsPicture)
{
    SceneObject& picture = SceneObject::Create("Picture");
    RectTransform::Of(picture);
    auto& image = picture.AddComponent<Image>();
    auto& envelope = picture.AddComponent<UiEnvelopeImageInParent>();
    // Differs from the picture's shape, so the 2 expected below can only come from the sprite, 200
    // / 100.
    envelope.SetAspectRatio(1);
    picture.SetActive(false);

    image.SetSprite(std::make_shared<Sprite>("Wide", Vector2Int(200, 100), SpriteOptions{}));
    // The sprite was changed while the object was inactive; activating it is what makes the
    // envelope read the new shape.
    picture.SetActive(true);
    EXPECT_FLOAT_EQ(envelope.AspectRatio(), 2);

    picture.SetActive(false);
    image.SetSprite(nullptr);
    picture.SetActive(true);
    EXPECT_FLOAT_EQ(envelope.AspectRatio(), 2) << "without a picture it keeps what it had";
}

} // namespace
} // namespace Zavrinto::Game
