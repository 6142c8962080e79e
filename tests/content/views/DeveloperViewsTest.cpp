#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "game/devtools/ApplicationDebugService.h"
#include "game/devtools/ServerSelectionResultMessage.h"
#include "game/devtools/ServerSelectionUiData.h"
#include "game/devtools/TutorialDebugUi.h"
#include "game/devtools/view/ServerSelectionPopupPresenter.h"
#include "game/features/cheats/CheatInstaller.h"
#include "game/features/cheats/ServerCheatUiData.h"
#include "game/features/input_restriction/InputRestrictionModel.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/features/tutorial/TutorialStep.h"
#include "game/integration/modularity/ModularityInstaller.h"
#include "game/integration/single_sign_on/SingleSignOnInstaller.h"
#include "schema/modules/cheat.pb.h"
#include "tests/content/support/ViewTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto::Game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class DeveloperViewsTest : public ViewTest {
public:
    // The installers and the debug service go into the context first, because StartViews builds on
    // what is bound there.
    DeveloperViewsTest()
    {
        Context().Install<CheatInstaller>();
        Context().Install<ModularityInstaller>();
        Context().Install<SingleSignOnInstaller>();
        Context().Bind<ApplicationDebugService>();
        StartViews();
    }

    // Reads the newest request, so it has to follow directly on the tap it is meant to check, with
    // at least one request sent. The parameters come back in the order they were sent, which the
    // callers compare as well.
    std::vector<std::pair<std::string, std::string>> LastCheat(std::string_view type)
    {
        EXPECT_FALSE(Gateway().Requests.empty());
        const auto& sent = Gateway().Requests.back().Body<CheatDTO>();
        EXPECT_EQ(sent.type(), type);
        std::vector<std::pair<std::string, std::string>> parameters;
        for (const CheatParamDTO& parameter : sent.parameters())
            parameters.emplace_back(parameter.key(), parameter.value());
        return parameters;
    }

    // One cheat with a choice and two free texts, and one without parameters. The default of the
    // choice is not its first value, so a dropdown that ignored defaults would be noticed.
    static ServerCheatUiData TwoCheats()
    {
        Cheat resource{.Name = "resource", .Description = "Adds or takes a resource."};
        resource.Params["definition-id"] = {
            .Id = "definition-id",
            .DefaultValue = "resource.Special",
            .PossibleValues = {"resource.City", "resource.Special", "resource.Premium"}};
        resource.Params["amount"] = {.Id = "amount", .DefaultValue = "1000"};
        resource.Params["note"] = {.Id = "note", .DefaultValue = "none"};
        return {.Cheats = {resource, Cheat{.Name = "increase-level", .Description = "Raises the level."}}};
    }
};

TEST_F(DeveloperViewsTest, ACheatRowSendsOnlyTheValuesTheDeveloperChanged)
{
    Open(UiViews::ServerCheatPopup, UiLayers::Popups, TwoCheats());
    Snapshot("server-cheats");
    // The default "resource.Special" is the second of three possible values, hence index 1.
    EXPECT_EQ(Find("resource/definition-id/Dropdown").GetComponent<Dropdown>()->Value(), 1);
    EXPECT_EQ(Find("resource/amount/Input").GetComponent<InputField>()->GetText(), "1000");

    Tap("increase-level/Run");
    EXPECT_THAT(LastCheat("increase-level"), IsEmpty());
    Tap("resource/Run");
    // Untouched values are left out of the request, even though the fields show their defaults.
    EXPECT_THAT(LastCheat("resource"), IsEmpty());

    auto& choice = *Find("resource/definition-id/Dropdown").GetComponent<Dropdown>();
    // Goes away from the default and back again. A value the developer has touched is sent even
    // when it equals the default, and a cleared text is sent as empty, while the untouched note
    // stays out.
    choice.SetValue(2);
    choice.SetValue(1);
    Find("resource/amount/Input").GetComponent<InputField>()->SetText("");
    Tap("resource/Run");
    EXPECT_THAT(LastCheat("resource"), ElementsAre(Pair("definition-id", "resource.Special"), Pair("amount", "")));

    // The dialog stays, and so do the values.
    Tap("resource/Run");
    // Two runs without changes and two with the same changes make four requests in all. The second
    // pair went out without entering anything again.
    EXPECT_EQ(Gateway().Requests.size(), 4u);
    Tap("increase-level/Run");
    EXPECT_THAT(LastCheat("increase-level"), IsEmpty());
}

// Adds the selection popup with two servers, whose names serve as the paths to their buttons.
class ServerSelectionTest : public DeveloperViewsTest {
public:
    void OpenSelection()
    {
        Open(UiViews::ServerSelectionPopup, UiLayers::Popups,
             ServerSelectionUiData{.ServerData = {{.MasterUrl = "https://beta.example", .ServerName = "Beta"},
                                                  {.MasterUrl = "http://localhost:8080", .ServerName = "Local"}}});
    }

    // Set up while the fixture is built, so recording is already running before a test opens the
    // popup. The reference goes on filling with later messages.
    const std::vector<ServerSelectionResultMessage>& choices = Record<ServerSelectionResultMessage>();
};

// Creating a new user wipes preferences and the credentials of the chosen server, and only that
// server's. The remembered URL must still be there after the wipe.
TEST_F(ServerSelectionTest, ANewPlayerFromAPresetForgetsEverythingStoredFirst)
{
    Preferences::SetString("SomethingStored", "1");
    OpenSelection();
    Tap("CreateNewUser");
    Tap("UsePresets");
    Tap("RememberServer");
    Tap("Presets/playerPreset.Quarter1Finished/Choose");
    EXPECT_EQ(Shown<ServerSelectionPopupPresenter>().SelectedPlayerPreset(), "playerPreset.Quarter1Finished");
    // The button shows the preset id without its "playerPreset." prefix, while the message below
    // carries the full id.
    EXPECT_EQ(TextOf("Presets/playerPreset.Quarter1Finished/Choose"), "Quarter1Finished");
    Snapshot("server-selection");
    Tap("Servers/Local");

    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].MasterUrl, "http://localhost:8080");
    EXPECT_EQ(choices[0].PlayerPreset, "playerPreset.Quarter1Finished");
    // A chosen preset rules out a start level, so the level stays unset.
    EXPECT_FALSE(choices[0].InitialPlayerLevel);
    EXPECT_FALSE(Preferences::HasKey("SomethingStored"));
    EXPECT_THAT(Get<LoggedInPortal>().DeletedCredentials, ElementsAre("http://localhost:8080"));
    EXPECT_EQ(Get<ApplicationDebugService>().SavedServerURL(), "http://localhost:8080");
    EXPECT_FALSE(IsShown("ServerSelectionPopup"));
}

TEST_F(ServerSelectionTest, AnOldPlayerKeepsItsAccountAndSkipsNothing)
{
    // A URL remembered from an earlier choice. Nobody taps RememberServer in this test, and after
    // the choice the saved URL is gone.
    Get<ApplicationDebugService>().SetSavedServerURL("https://beta.example");
    OpenSelection();
    Tap("CreateNewUser");
    // Skipping is switched on while a new user is asked for, then the new user is taken back. The
    // result must not carry the skip along, since it only goes with a new player.
    Tap("SkipTutorial");
    Tap("CreateNewUser");
    Tap("Servers/Beta");

    ASSERT_EQ(choices.size(), 1u);
    EXPECT_FALSE(choices[0].SkipTutorial);
    EXPECT_FALSE(choices[0].PlayerPreset);
    EXPECT_FALSE(choices[0].InitialPlayerLevel);
    EXPECT_THAT(Get<LoggedInPortal>().DeletedCredentials, IsEmpty());
    EXPECT_FALSE(Get<ApplicationDebugService>().SavedServerURL());
}

TEST_F(ServerSelectionTest, PresetsAndLevelsStandInForEachOther)
{
    OpenSelection();
    Tap("CreateNewUser");
    Tap("UsePresets");
    auto& presenter = Shown<ServerSelectionPopupPresenter>();
    // Searches inactive objects too, because the list that is not in use is hidden but its toggles
    // still have to be reached. Require names the missing piece if the entry or its toggle is not
    // found.
    const auto toggle = [&](const Handle<ToggleGroup>& group, std::string_view entry) -> Toggle& {
        return Require(
            Require(group->Object().Find(entry), "The entry").GetComponentInChildren<Toggle>(Inactive::Include),
            "The entry's toggle");
    };

    Tap("Presets/playerPreset.Quarter1Finished/Choose");
    // Both presets share a toggle group, so choosing the second switches the first one off.
    Tap("Presets/playerPreset.Quarter10Finished/Choose");
    EXPECT_FALSE(toggle(presenter.PlayerPresetsToggleGroup, "playerPreset.Quarter1Finished").IsOn());
    EXPECT_EQ(presenter.SelectedPlayerPreset(), "playerPreset.Quarter10Finished");

    // Presets off: the preset goes, and no level is switched on to take its place.
    Tap("UsePresets");
    EXPECT_FALSE(presenter.SelectedPlayerPreset());
    EXPECT_FALSE(presenter.SelectedPlayerLevel());
    // Presets on again: the preset still switched on comes back.
    Tap("UsePresets");
    EXPECT_EQ(presenter.SelectedPlayerPreset(), "playerPreset.Quarter10Finished");

    // The level list shows only without presets; a level switched on there is taken once presets are off.
    EXPECT_FALSE(IsShown("Levels"));
    // Switched on without a notification, so no handler hears of it. The presenter has to read the
    // toggle itself when it is asked for the level.
    toggle(presenter.PlayerLevelToggleGroup, "Lvl-3").SetIsOnWithoutNotify(true);
    Tap("UsePresets");
    EXPECT_TRUE(IsShown("Levels/Lvl-3"));
    EXPECT_FALSE(IsShown("Presets"));
    EXPECT_FALSE(presenter.SelectedPlayerPreset());
    // The number is taken from the entry: "Lvl-3" gives 3. The preset is still switched on in its
    // hidden list but no longer counts, here and in the message sent below.
    EXPECT_EQ(presenter.SelectedPlayerLevel(), 3);
    Tap("Servers/Beta");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_FALSE(choices[0].PlayerPreset);
    EXPECT_EQ(choices[0].InitialPlayerLevel, 3);
}

// Reports whatever step the test puts into Step, always with index 3. All its other methods do
// nothing, so no tutorial starts or stops by itself.
class OneStepTutorial final : public ITutorialService {
public:
    void UpdateTutorialStates(TutorialFinishedMap, TutorialRestorePoint) override {}
    TutorialStep* CurrentTutorialStep() const override { return Step; }
    int CurrentTutorialStepIndex() const override { return 3; }
    Routine TryStartOrResumeTutorialAsync() override { co_return; }
    void SetRestorePoint(TutorialRestorePoint) override {}
    void StartTutorial(TutorialKeys) override {}
    void StopTutorial(bool) override {}
    void StopAndFinishTutorial(bool, bool) override {}
    void SetTutorialFinished(TutorialKeys, bool) override {}
    void LoadAndStartTutorial(TutorialKeys) override {}
    void SetAllowTutorialTriggering(bool) override {}

    // Not owned. Null stands for no running tutorial, and the panel must cope with that.
    TutorialStep* Step = nullptr;
};

// Adds nothing to its base: the panel shows the class name, so the test needs a type with a name
// of its own.
class ShowTheShop final : public TutorialStep {};

class TutorialDebugViewTest : public ViewTest {
public:
    TutorialDebugViewTest()
    {
        // Bound under the interface for the panel, yet the test also fetches it as OneStepTutorial
        // to set the step. Both must lead to the same object.
        Context().Bind<OneStepTutorial>().As<ITutorialService>();
        Context().Bind<InputRestrictionModel>();
        StartViews();
        panel = &SceneObject::Create("TutorialDebug").AddComponent<TutorialDebugUi>();
    }

    Handle<TutorialDebugUi> panel;
};

TEST_F(TutorialDebugViewTest, ThePanelShowsTheRunningStepAndWhatStaysClickable)
{
    // The panel starts switched off, but Read works all the same. Without a step it returns
    // nothing instead of empty lines.
    EXPECT_FALSE(panel->IsEnabled());
    EXPECT_FALSE(panel->Read());

    auto& step = SceneObject::Create("ShopStep").AddComponent<ShowTheShop>();
    Get<OneStepTutorial>().Step = &step;
    const auto lines = panel->Read();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->ObjectName, "ShopStep");
    // Index and class name of the step, put together from the 3 of the service and the type
    // ShowTheShop.
    EXPECT_EQ(lines->Step, "3: ShowTheShop");
    EXPECT_EQ(lines->RestorePoint, "None");
    EXPECT_THAT(lines->WhitelistedElements, IsEmpty());

    SceneObject& shop = SceneObject::Create("ShopButton");
    Get<InputRestrictionModel>().AddWhitelistElement(&shop, "ShopButton");
    // Read again after the change, because the lines from before are a copy of that moment.
    EXPECT_THAT(panel->Read()->WhitelistedElements, ElementsAre("ShopButton"));

    // Only the picture needs the panel switched on; the readings above did without.
    panel->SetEnabled(true);
    Settle();
    Snapshot("tutorial-debug");
}

} // namespace
} // namespace Testing
