/*
 * Plays the game through its debug console: a label is run, the game is given time, and the
 * outcome is read from the screen, the data providers or the portal session. Options have to be
 * set before Start(), since the console and its labels exist only in a game started with the Dev
 * flag. Two helpers run the labels: one waits for the server to answer, the other only lets time
 * pass while scenes change. Restart() within a test shows what outlives the running client. The
 * last suite opens the registered views one after another, once for each language, and clears the
 * screen between them.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/debug/DebugConsole.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/events/EventSystem.h"
#include "game/design/DesignIds.h"
#include "game/devtools/ServerConfig.h"
#include "game/devtools/TutorialDebugUi.h"
#include "game/devtools/tools/QuarterPreviewsGameTool.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/integration/ui/AssetReferenceUiDefinition.h"
#include "game/network/INetworkGateway.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/services/BackButtonModel.h"
#include "game/world/previews/ObjectPreviewRenderer.h"
#include "game/world/previews/ObjectPreviewTargetImage.h"
#include "tests/play/support/PlayTest.h"
#include "zavcore/portal/IPortalService.h"
#include "zavcore/ui/IUiService.h"

#include <gmock/gmock.h>

#include <set>

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using Engine::DebugConsole;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

class DeveloperToolsTest : public PlayTest {
public:
    // Returns only when the gateway holds no unprocessed idle actions, so a check or a restart
    // that follows doesn't race the server. The extra second leaves the screen time to catch up
    // with the answer.
    void Run(std::string_view label)
    {
        // A fatal assertion ends only this helper, not the test that called it, so the label is
        // printed to tell which action was missing when later checks fail too.
        ASSERT_TRUE(DebugConsole::Instance().Run(label)) << label;
        WaitUntil([&] { return Get<INetworkGateway>().UnprocessedIdleActions().empty(); }, "the server's answer");
        LetPass(Engine::TimeSpan::FromSeconds(1));
    }

    /// For the actions that leave the game for a tool scene, or come back.
    void RunTool(std::string_view label)
    {
        // There is no wait for the gateway here, so a caller that needs the world or a certain
        // popup has to wait for it itself.
        ASSERT_TRUE(DebugConsole::Instance().Run(label)) << label;
        LetPass(Engine::TimeSpan::FromSeconds(2));
    }

    std::int64_t Gems() { return DPL::ResourceDataProvider().GetResourceAmount(ResourceConstants::Premium); }
};

TEST_F(DeveloperToolsTest, ConsoleActionsChangeTheTownForGood)
{
    Options.Dev = true;
    Start();
    Hand().PressKey(Engine::Key::F1);
    LetPass(Engine::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(DebugConsole::Instance().IsShown());
    Screenshot("console");

    // The amount is compared with what the player had at the start, so the test doesn't depend on
    // the starting balance.
    const std::int64_t gems = Gems();
    Run("Currency: Add 1000 HardCurrency");
    EXPECT_EQ(Gems(), gems + 1000);

    // The same sum after a restart shows that the grant was kept beyond the running game and not
    // merely added to the number on display.
    Restart();
    EXPECT_EQ(Gems(), gems + 1000);
    EXPECT_THAT(DebugConsole::Instance().Labels(), Contains("Tools: Server cheats"));
    EXPECT_THAT(DebugConsole::Instance().Labels(), Contains("View: ManagerPopup"));
    EXPECT_THAT(DebugConsole::Instance().Labels(), Not(Contains("View: JournalSupportPopup")));
}

TEST_F(DeveloperToolsTest, EveryToolOpens)
{
    Options.Dev = true;
    Start();
    Run("Tools: Server cheats");
    WaitFor("ServerCheatPopup/Cheats/increase-level");
    Screenshot("server-cheats");
    Tap("ServerCheatPopup/CloseButton");

    RunTool("Tools: Server selection");
    WaitFor("ServerSelectionPopup/Servers/Local");
    Tap("ServerSelectionPopup/CreateNewUser");
    Screenshot("server-selection");
    // Tapped a second time before the server is chosen; the tests that want a new player tap it
    // just once.
    Tap("ServerSelectionPopup/CreateNewUser");
    Tap("ServerSelectionPopup/Servers/Default");
    WaitForWorld();

    RunTool("View: ConfirmationPopup");
    Tap("ConfirmationPopup/No");

    // The panel starts out disabled, so the search has to include inactive objects. The reference
    // is kept across the toggle to see the same object change.
    auto& tutorialPanel =
        *Engine::SceneManager::Instance().FindObjectOfType<TutorialDebugUi>(Engine::Inactive::Include);
    EXPECT_FALSE(tutorialPanel.IsEnabled());
    RunTool("Toggle tutorial debug ui");
    EXPECT_TRUE(tutorialPanel.IsEnabled());

    Run("Tools: Performance panel");
    Tap("PerformancePanel/SpawnBuildings");
    EXPECT_TRUE(Shows("25 Buildings spawned"));
    Screenshot("performance-panel");
    Tap("PerformancePanel/Close");
}

TEST_F(DeveloperToolsTest, TheToolScenesShowViewsAndQuartersOnTheirOwn)
{
    Options.Dev = true;
    Start();
    RunTool("Tools: UI test scene");
    WaitFor("AlertPopup/Ok");
    LetPass(Engine::TimeSpan::FromSeconds(1));
    Screenshot("ui-test-scene");
    Tap("AlertPopup/Ok");
    WaitFor("UiTestPanel/OpenUi");
    Tap("UiTestPanel/OpenUi");
    EXPECT_FALSE(IsShown("UiTestPanel/OpenUi"));
    RunTool("UI test: ConfirmationPopup");
    WaitFor("ConfirmationPopup");
    RunTool("Tools: Back to the game");
    WaitForWorld();

    // The first quarter shows as soon as the tool has started.
    ASSERT_TRUE(DebugConsole::Instance().Run("Tools: Quarter preview"));
    // Both conditions matter: the tool has to exist before its dropdown can be read, and the
    // checks below need the dropdown filled. Waiting for them replaces the fixed two seconds of
    // RunTool.
    WaitUntil(
        [] {
            const auto* started = Engine::SceneManager::Instance().FindObjectOfType<QuarterPreviewsGameTool>();
            return started && !started->quarterDropDown->Options().empty();
        },
        "the quarter preview tool");
    EXPECT_EQ(TextOf("QuarterPreviews/Level"), "1");
    WaitFor("QuarterPreviews/Built");
    Tap("QuarterPreviews/NextLevel");
    EXPECT_EQ(TextOf("QuarterPreviews/Level"), "2");
    // From level 2 of the first quarter this steps back past the start of the list, to index 13,
    // which is quarter.test_14. The level falls back to 1 with the change of quarter.
    Tap("QuarterPreviews/PreviousQuarter");
    EXPECT_EQ(TextOf("QuarterPreviews/Level"), "1");
    auto& tool = *Engine::SceneManager::Instance().FindObjectOfType<QuarterPreviewsGameTool>();
    EXPECT_EQ(tool.CurrentQuarterId(), "quarter.test_14");
    EXPECT_EQ(tool.quarterDropDown->Value(), 13);
    // Going on from the last entry wraps round to index 0, quarter.test_01.
    Tap("QuarterPreviews/NextQuarter");
    EXPECT_EQ(tool.CurrentQuarterId(), "quarter.test_01");
    // Moves the level off 1 first, so that the check after the dropdown change proves a reset.
    // Index 4 is quarter.test_05, as the ids count from 1 and the dropdown from 0.
    Tap("QuarterPreviews/NextLevel");
    tool.quarterDropDown->SetValue(4);
    EXPECT_EQ(tool.CurrentQuarterId(), "quarter.test_05");
    EXPECT_EQ(TextOf("QuarterPreviews/Level"), "1");

    // Redrawn every frame, the previews come at once rather than fading in.
    Tap("QuarterPreviews/AutoUpdate");
    LetPass(Engine::TimeSpan::FromSeconds(0.1));
    // Looks the render object up anew at each call. A redraw replaces it, so a differing instance
    // id a tenth of a second later shows that the preview was made again.
    const auto shownQuarter = [&] {
        return tool.previewTargetImage1->GetRendererInstance()->renderObject->InstanceId();
    };
    const int before = shownQuarter();
    LetPass(Engine::TimeSpan::FromSeconds(0.1));
    EXPECT_NE(shownQuarter(), before);
    EXPECT_FALSE(tool.previewTargetImage1->image->shouldFadeIn);
    Tap("QuarterPreviews/AutoUpdate");
    LetPass(Engine::TimeSpan::FromSeconds(3));
    Screenshot("quarter-preview");

    RunTool("Tools: Back to the game");
    WaitForWorld();
}

TEST_F(DeveloperToolsTest, TheServerChoiceStartsTheGameOverThereAsANewPlayerOfTheChosenLevel)
{
    Options.Dev = true;
    Start();
    // Kept for the last check, which needs the URL of the first server to show that the game
    // really moved to another.
    const auto before = Get<Zavrinto::Core::IPortalService>().CurrentSessionInfo();
    // "Local" as on a machine where kestro-server listens on this port.
    const std::string local = "http://127.0.0.1:" + std::to_string(StartAnotherServer());
    // The override has to be in place before the selection opens, as the entry tapped below comes
    // from this list.
    Engine::Resources::Override(std::string(ServerConfig::ResourcesPath),
                                R"({"servers": [{"name": "Local", "url": ")" + local + R"("}]})");

    RunTool("Tools: Server selection");
    EXPECT_FALSE(IsInCity() || IsInQuarter()) << "the choice is made before the login";
    // The options are tapped before the server, because the tap on a server is what starts the
    // game with them.
    Tap("ServerSelectionPopup/CreateNewUser");
    Tap("ServerSelectionPopup/RememberServer");
    Tap("ServerSelectionPopup/Levels/Lvl-2/Choose");
    Screenshot("server-selection-new-player");
    Tap("ServerSelectionPopup/Servers/Local");
    WaitForWorld();

    const auto session = Get<Zavrinto::Core::IPortalService>().CurrentSessionInfo();
    EXPECT_EQ(session->Url, local);
    EXPECT_TRUE(session->FirstLogin) << "a new player";
    EXPECT_EQ(DPL::PlayerProfileDataProvider().GetPlayerLevel(), 2);
    Screenshot("server-selection-arrived");

    // The remembered server, and the player made there, are the next start's.
    Restart();
    // An equal account id rules out that the restart made yet another new player on the remembered
    // server.
    const auto later = Get<Zavrinto::Core::IPortalService>().CurrentSessionInfo();
    EXPECT_EQ(later->Url, local);
    EXPECT_EQ(later->AccountId, session->AccountId);
    EXPECT_EQ(DPL::PlayerProfileDataProvider().GetPlayerLevel(), 2);
    EXPECT_NE(before->Url, later->Url);
}

TEST_F(DeveloperToolsTest, ANewPlayerFromAPresetStartsOnTheCityMapWithoutTheTutorial)
{
    Options.Dev = true;
    // Tutorials are switched on and seen running first; otherwise finding none at the end would
    // prove nothing about SkipTutorial.
    Options.Tutorials = true;
    Start();
    EXPECT_TRUE(DPL::TutorialDataProvider().IsTutorialRunning());

    RunTool("Tools: Server selection");
    Tap("ServerSelectionPopup/CreateNewUser");
    Tap("ServerSelectionPopup/SkipTutorial");
    Tap("ServerSelectionPopup/UsePresets");
    Tap("ServerSelectionPopup/Presets/playerPreset.Quarter1Finished/Choose");
    Tap("ServerSelectionPopup/Servers/Default");
    // Waits for the city map rather than for any world, since a player with a finished quarter is
    // expected to start there.
    WaitForCity();
    LetPass(Engine::TimeSpan::FromSeconds(2));

    EXPECT_TRUE(Get<Zavrinto::Core::IPortalService>().CurrentSessionInfo()->FirstLogin);
    EXPECT_EQ(DPL::QuarterDataProvider().GetAmountCompletedQuartersInSelectedCity(), 1);
    EXPECT_FALSE(DPL::TutorialDataProvider().IsTutorialRunning());
    Screenshot("server-selection-preset");
}

TEST_F(DeveloperToolsTest, AViewOfTheHudStaysInItsPlaceBehindTheDialogsAndLeavesTheBackKeyWorking)
{
    Options.Dev = true;
    Start();
    Tap("Slot1/BuildPlate");
    Tap("InvestButton");
    for (const auto* view : {&UiViews::QuestsPanel, &UiViews::TopInterfacePanel, &UiViews::BottomInterfacePanel})
        RunTool("View: " + view->Name());
    // A view that took a lock on the back key and stayed open would leave the count above 0. The
    // settings popup then shows that the key does close a dialog.
    EXPECT_EQ(Get<BackButtonModel>().BackButtonLockCount, 0);

    Tap("SettingsButton");
    PressBack();
    EXPECT_FALSE(IsShown("OptionsPopup"));

    Tap("Quest1");
    Tap("QuestDetailsPopup/CollectButton");
    WaitFor("RewardUnboxingPopup");
    // The row has to be found on the screen and yet not be what a tap at its centre meets. A ray
    // that hits nothing passes as well.
    Engine::SceneObject& row = WaitFor("Quest2");
    Engine::SceneObject* hit = Engine::EventSystem::Current().Raycast(Testing::TestInput::CenterOf(row));
    EXPECT_FALSE(hit && hit->IsChildOf(row)) << "the unboxing covers the quests";
}

TEST_F(DeveloperToolsTest, WithoutTheFlagThereIsNoConsole)
{
    Start();
    // The same key as in the first test, so the missing flag is what makes the difference. The
    // labels are checked too, as a hidden console could still hold actions.
    Hand().PressKey(Engine::Key::F1);
    LetPass(Engine::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(DebugConsole::Instance().IsShown());
    EXPECT_THAT(DebugConsole::Instance().Labels(), IsEmpty());
}

/// Every view that has a template, each opened by the console with the sample it makes from the town as it stands.
class DialogSamplesTest : public DeveloperToolsTest, public ::testing::WithParamInterface<Zavrinto::Core::Locale> {};

TEST_P(DialogSamplesTest, EveryViewOpensFromTheConsoleWithItsSample)
{
    // Blockers show nothing. The others close by themselves: the message once it has played, the campaign popup at
    // once without a campaign from the server, and the support popup once the browser has its page.
    const std::set<std::string> unseen{"InvisibleInputBlocker", "TutorialInputBlocker", "AnimatedMessagePopup",
                                       "CrmInterstitialPopup", "SupportPopup"};
    // They follow the city map.
    const std::set<std::string> cityOverlays{"QuarterBuildOverlay", "PropertyButtonOverlay",
                                             "PropertyNotificationOverlay", "StructuresOverviewPanel"};
    Options.Dev = true;
    Options.Language = GetParam();
    Start();
    // The samples are made from the town, so it gets a building before the first view opens.
    Tap("Slot1/BuildPlate");
    Tap("InvestButton");
    LetPass(Engine::TimeSpan::FromSeconds(2));

    const std::string language = GetParam() == Zavrinto::Core::Locale::de_DE ? "de" : "en";
    // Opens one view, photographs it and clears the screen for the next. The trace names the view
    // in each failure, as a single test goes through them all.
    const auto open = [&](const AssetReferenceUiDefinition& definition) {
        const std::string& view = definition.Name();
        SCOPED_TRACE(view);
        RunTool("View: " + view);
        // The template's name, which differs for two views (PrestigeQuarterDetailsPopup, QuarterBuildOverlay).
        const std::string shown = definition.AssetReference().Address.substr(std::string_view("Ui/").size());
        if (!unseen.contains(view))
            WaitFor(shown);
        // The info's pictures come one a second, the completed quarter's headline a letter at a time, and the guild's
        // notices from the server.
        if (view == "InfoPopup" || view == "QuarterCompletedPopup" || view == "GuildMessagesPopup")
            LetPass(Engine::TimeSpan::FromSeconds(5));
        Screenshot(language + "-" + view);
        // It asks at the boot, before the login, and the game goes on where it is chosen.
        if (view == "ServerSelectionPopup") {
            Tap("ServerSelectionPopup/Servers/Default");
            WaitForWorld();
            return;
        }
        const bool isPopup = view.ends_with("Popup");
        // A popup may have closed by itself by now, and the back key would then act on the world
        // behind it, where it can quit the game from the city map.
        if (isPopup && IsShown(shown))
            PressBack();
        // Takes away what the back key left, so that no view covers the next one. Views not named
        // as popups may stay, which is why only popups are checked to be gone.
        Get<Zavrinto::Core::IUiService>().CloseAllUiOnLayer(UiLayers::Popups);
        Get<Zavrinto::Core::IUiService>().CloseAllUiOnLayer(UiLayers::Tooltips);
        Get<Zavrinto::Core::IUiService>().CloseAllUiOnLayer(UiLayers::Vignette);
        LetPass(Engine::TimeSpan::FromSeconds(1));
        if (isPopup)
            EXPECT_FALSE(IsShown(shown));
    };
    // The overlays are put aside in the first pass and opened after the move to the city map, so
    // the map is entered once.
    std::vector<const AssetReferenceUiDefinition*> onTheMap;
    for (const AssetReferenceUiDefinition* view : AssetReferenceUiDefinition::All()) {
        if (cityOverlays.contains(view->Name()))
            onTheMap.push_back(view);
        else
            open(*view);
    }
    Tap("NavigationButton");
    WaitForCity();
    for (const AssetReferenceUiDefinition* view : onTheMap)
        open(*view);
    // Away from its quarter, the selection has nothing to follow.
    open(UiViews::SelectedQuarter);
    // Guards the list of names above: if one of the four matched no registered view, three would
    // be found and the overlay would otherwise go untested unnoticed.
    EXPECT_EQ(onTheMap.size(), cityOverlays.size());
}

// The language also starts each screenshot's name, which keeps the pictures of the two runs apart.
INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogSamplesTest,
                         ::testing::Values(Zavrinto::Core::Locale::en_US, Zavrinto::Core::Locale::de_DE));

} // namespace
} // namespace Testing
