#include "engine/core/EnumNames.h"
#include "engine/debug/DebugConsole.h"
#include "engine/math/Random.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/devtools/console/ChestConsoleActions.h"
#include "game/devtools/console/EditorConsoleActions.h"
#include "game/devtools/console/ManagerConsoleActions.h"
#include "game/devtools/console/PlayerLevelConsoleActions.h"
#include "game/devtools/console/PropertyConsoleActions.h"
#include "game/devtools/console/QuarterConsoleActions.h"
#include "game/devtools/console/ResourceConsoleActions.h"
#include "game/devtools/console/TutorialConsoleActions.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/city/ICityService.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/player/IPlayerProfileService.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/QuarterCompletedPopupUiData.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/ui/registry/UiViews.h"
#include "schema/modules/cheat.pb.h"
#include "schema/synchronization.pb.h"
#include "tests/game/support/EconomyTest.h"
#include "tests/game/support/UiTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using Engine::DebugConsole;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Zavrinto::Modules::IdleNumber;

/// Writes down what the tutorial actions ask for.
class RecordingTutorials final : public ITutorialService {
public:
    void UpdateTutorialStates(TutorialFinishedMap, TutorialRestorePoint) override {}
    // There is no current step and the coroutine below ends at once, so these members never hold
    // up a test.
    TutorialStep* CurrentTutorialStep() const override { return nullptr; }
    int CurrentTutorialStepIndex() const override { return 0; }
    Engine::Routine TryStartOrResumeTutorialAsync() override { co_return; }
    void SetRestorePoint(TutorialRestorePoint) override {}
    void StartTutorial(TutorialKeys key) override { Calls.push_back("start " + Engine::EnumName(key)); }
    void StopTutorial(bool) override { Calls.push_back("stop"); }
    void StopAndFinishTutorial(bool, bool) override { Calls.push_back("stop and finish"); }
    void SetTutorialFinished(TutorialKeys key, bool finished) override
    {
        Calls.push_back((finished ? "finish " : "unfinish ") + Engine::EnumName(key));
    }
    void LoadAndStartTutorial(TutorialKeys key) override { Calls.push_back("load " + Engine::EnumName(key)); }
    void SetAllowTutorialTriggering(bool) override {}

    // In order of arrival, since some tests check that stopping comes before starting.
    std::vector<std::string> Calls;
};

class ConsoleActionsTest : public EconomyTest {
public:
    ConsoleActionsTest()
    {
        Engine::Container& context = Context();
        // Bound under its interface for the actions, while the tests reach the same object by its
        // own type to read its calls.
        context.Bind<RecordingTutorials>().As<ITutorialService>();
        context.Bind<ChestConsoleActions>();
        context.Bind<EditorConsoleActions>();
        context.Bind<ManagerConsoleActions>();
        context.Bind<PlayerLevelConsoleActions>();
        context.Bind<PropertyConsoleActions>();
        context.Bind<QuarterConsoleActions>();
        context.Bind<ResourceConsoleActions>().As<IResourceConsoleActions>();
        context.Bind<TutorialConsoleActions>();
        DebugConsole::Instance().Enable();
        StartEconomy();
    }

    void Run(std::string_view label)
    {
        // Cleared before the action, so a test that needs earlier requests has to read them before
        // the next run.
        Gateway().Requests.clear();
        // A failed assertion leaves just this helper, not the calling test. It also proves that
        // the label exists, so a misspelled one can't pass as an action that does nothing.
        ASSERT_TRUE(DebugConsole::Instance().Run(label)) << label;
    }

    /// Each cheat sent since the action, as its type and parameters.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> Cheats()
    {
        std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> cheats;
        for (const auto& sent : Gateway().Requests) {
            const auto& cheat = sent.Body<CheatDTO>();
            // The references point into the last element and are used up before the next one is
            // added, which could move the elements.
            auto& [type, parameters] =
                cheats.emplace_back(cheat.type(), std::vector<std::pair<std::string, std::string>>());
            for (const CheatParamDTO& parameter : cheat.parameters())
                parameters.emplace_back(parameter.key(), parameter.value());
        }
        return cheats;
    }

    // Selecting an empty city clears the selection.
    void DeselectCity() { Get<ICityService>().SelectCity({}); }
    RecordingTutorials& Tutorials() { return Get<RecordingTutorials>(); }
};

TEST_F(ConsoleActionsTest, ChestTimersNameTheNextChest)
{
    Run("Chest: Set Next Claimable Now");
    // The next chest is addressed by entity id 0, and "now" means zero seconds left.
    EXPECT_THAT(Cheats(), ElementsAre(Pair("set-chest-timer",
                                           ElementsAre(Pair("entity-id", "0"), Pair("left-timer-seconds", "0")))));
    Run("Chest: Set Next Claimable Soon");
    EXPECT_THAT(Cheats(), ElementsAre(Pair("set-chest-timer",
                                           ElementsAre(Pair("entity-id", "0"), Pair("left-timer-seconds", "15")))));
}

TEST_F(ConsoleActionsTest, CurrenciesChangeLocallyAndGoToTheServerWithTheDeviceTimeOnly)
{
    // Read first, so the check holds whatever balance the economy starts with.
    const std::int64_t premium = Amount(ResourceConstants::Premium);
    Run("Currency: Add 1000 HardCurrency");
    EXPECT_EQ(Amount(ResourceConstants::Premium), premium + 1000);
    ASSERT_EQ(Gateway().Requests.size(), 1u);
    EXPECT_THAT(Cheats().front().second,
                ElementsAre(Pair("definition-id", ResourceConstants::Premium), Pair("amount", "1000")));
    const SyncData& sync = *Gateway().Requests.front().Sync;
    EXPECT_TRUE(sync.has_time_stamp());
    // The balance after the change isn't reported, although the action sends its time stamp.
    EXPECT_EQ(sync.idle_resource_after_size(), 0);

    // The label names ten million, and that is what it adds.
    Run("Currency: Add 10000000 SoftCurrency");
    // The economy starts with 10 of the quarter's currency, so the total is 10,000,010.
    EXPECT_EQ(IdleCurrency(), 10 + 10'000'000);
    const auto parameters = Cheats().front().second;
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_THAT(parameters[0], Pair("definition-id", Quarter->IdleResource.Definition->DefinitionId));
    // Compared as numbers, because a large amount may be written in another form than plain
    // digits.
    EXPECT_EQ(IdleNumber(parameters[1].second), IdleNumber(10'000'000));
    // The quarter's own currency also needs the active quarter's id, which the premium currency
    // above doesn't send.
    EXPECT_THAT(parameters[2], Pair("active-quarter-id", Quarter->DefinitionId()));
}

TEST_F(ConsoleActionsTest, MakeMeBrokeBringsEveryCurrencyToZero)
{
    SetIdleCurrency(1'500'000);
    Grant(ResourceConstants::Special, 70);
    Run("Currency: Make me broke");

    EXPECT_EQ(IdleCurrency(), 0);
    for (const char* currency : {ResourceConstants::City, ResourceConstants::Special, ResourceConstants::Premium})
        EXPECT_EQ(Amount(currency), 0) << currency;
    const auto cheats = Cheats();
    // One cheat for the quarter's currency and one for each of the three others listed above.
    ASSERT_EQ(cheats.size(), 4u);
    // The cheat carries the change and not the new balance: 1,500,000 is taken away to reach zero,
    // and 70 for the special currency.
    EXPECT_EQ(IdleNumber(cheats[0].second[1].second), IdleNumber(-1'500'000));
    EXPECT_EQ(cheats[2].second[1].second, "-70");

    Run("Currency: Make me rich");
    EXPECT_EQ(Quarter->IdleResource.Amount, IdleNumber::FromMagnitude(1, 10));
}

TEST_F(ConsoleActionsTest, ActionsOnTheSelectedCityDoNothingWithoutOne)
{
    // A quarter may stay selected while the city is not.
    DeselectCity();
    for (const char* label : {"Currency: Make me rich", "Currency: Make me broke", "Quarter: Delete buildings"}) {
        Run(label);
        EXPECT_THAT(Gateway().Requests, IsEmpty()) << label;
    }
    // The next three actions work on the selected quarter, so that has to go as well.
    Get<IQuarterService>().DeselectQuarter();
    for (const char* label :
         {"Quarter: Complete", "Currency: Add 1000 SoftCurrency", "Manager: Unlock Next for Quarter"}) {
        Run(label);
        EXPECT_THAT(Gateway().Requests, IsEmpty()) << label;
    }
    // Without a quarter there is nothing to complete, so the popup must stay closed too.
    EXPECT_THAT(Ui().Openings(UiViews::QuarterCompletedPopup), IsEmpty());
}

TEST_F(ConsoleActionsTest, LevelUpStopsAtTheTopLevel)
{
    Run("Player Level: Level up");
    EXPECT_EQ(Get<IPlayerProfileDataProvider>().GetPlayerLevel(), 2);
    ASSERT_EQ(Cheats().size(), 1u);
    EXPECT_EQ(Cheats().front().first, "increase-level");

    int top = 1;
    // Finds the top level from the design, so the test doesn't depend on how many levels there
    // are.
    while (!Get<IPlayerProfileDataProvider>().IsOnMaxLevel(top))
        ++top;
    // Sets the level directly and sends nothing, which leaves the next run as the one being
    // checked.
    Get<IPlayerProfileService>().UpdatePlayerLevelAndXp(top, 0);
    Run("Player Level: Level up");
    EXPECT_EQ(Get<IPlayerProfileDataProvider>().GetPlayerLevel(), top);
    EXPECT_THAT(Gateway().Requests, IsEmpty());
}

TEST_F(ConsoleActionsTest, OneRandomUnlockCanDrawEveryCandidate)
{
    // A fixed seed makes the draws the same on each run.
    Engine::Random::Shared().InitState(7);
    for (const int count : {1, 2, 3}) {
        std::set<int> drawn;
        // With three candidates, 200 draws leave practically no chance of missing one, so a gap
        // means that an index can't be drawn.
        for (int draw = 0; draw < 200; ++draw)
            drawn.insert(RandomCandidate(count));
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(count)) << count;
        // The largest index is one below the count: three candidates give 0, 1 and 2. Leaving out
        // the last one is the mistake this would catch.
        EXPECT_EQ(*drawn.rbegin(), count - 1) << count;
    }

    const auto missing = ManagerConsoleActions::MissingManagers();
    // Also protects the subtraction below, since an unsigned size of zero would wrap around.
    ASSERT_FALSE(missing.empty());
    Run("Manager: Unlock One Random");
    EXPECT_EQ(ManagerConsoleActions::MissingManagers().size(), missing.size() - 1);
}

TEST_F(ConsoleActionsTest, UnlockNextForQuarterTakesTheLowestSlotStillWithoutItsManager)
{
    Run("Manager: Unlock Next for Quarter");
    ASSERT_EQ(Cheats().size(), 1u);
    // The first parameter names what is unlocked; it is kept because the next run clears the
    // requests.
    const std::string first = Cheats().front().second.front().second;
    Run("Manager: Unlock Next for Quarter");
    ASSERT_EQ(Cheats().size(), 1u);
    EXPECT_NE(Cheats().front().second.front().second, first);
    // The quarter has two managers to unlock, so the third run finds no slot left and sends
    // nothing.
    Run("Manager: Unlock Next for Quarter");
    EXPECT_THAT(Gateway().Requests, IsEmpty());
}

TEST_F(ConsoleActionsTest, PlayerHomeIsUnlockedOnlyWhileLocked)
{
    Run("Property: Unlock Player Home");
    ASSERT_EQ(Cheats().size(), 1u);
    // The first run already unlocked the home locally, without waiting for an answer from the
    // server.
    Run("Property: Unlock Player Home");
    EXPECT_THAT(Gateway().Requests, IsEmpty());
}

TEST_F(ConsoleActionsTest, QuarterActionsEmptyTheQuarterOrOpenItsCompletionWithoutWaiting)
{
    // An empty string means the action succeeded. A building is needed here, or deleting would
    // prove nothing.
    ASSERT_EQ(Actions().PlaceBuildingAction->Execute({Quarter, Slot(1)}), "");
    ASSERT_FALSE(Quarter->Buildings.empty());
    Run("Quarter: Delete buildings");
    EXPECT_TRUE(Quarter->Buildings.empty());
    // Emptying the quarter also moves its last update to the present.
    EXPECT_EQ(Quarter->LastUpdate, Now());
    EXPECT_THAT(Cheats(), ElementsAre(Pair("delete-quarter-buildings",
                                           ElementsAre(Pair("cityDefinition", City->DefinitionId()),
                                                       Pair("quarterDefinition", Quarter->DefinitionId())))));
    // A plain request: it is not kept for a batch of predicted actions.
    EXPECT_FALSE(Gateway().Requests.front().Sync);

    // Remembered because completing only sends the cheat and opens the popup; the local state must
    // stay as it was.
    const auto state = Quarter->CurrentState;
    Run("Quarter: Complete");
    EXPECT_THAT(Cheats(),
                ElementsAre(Pair("complete-quarter", ElementsAre(Pair("quarterDefinition", Quarter->DefinitionId())))));
    const auto openings = Ui().Openings(UiViews::QuarterCompletedPopup);
    ASSERT_EQ(openings.size(), 1u);
    // The popup gets the selected quarter itself, not a copy.
    EXPECT_EQ(openings.front().Cast<QuarterCompletedPopupUiData>()->QuarterVO, Quarter);
    EXPECT_EQ(Quarter->CurrentState, state);
}

TEST_F(ConsoleActionsTest, FinishingAllTutorialsStopsTheRunningOneAndMarksEveryKey)
{
    // A tutorial has to be running for the stop to be expected as the first call.
    Get<FakeTutorialData>().Running = TutorialKeys::FirstQuarterTutorial;
    Run("Tutorial: Finish all");
    std::vector<std::string> expected{"stop and finish"};
    // Keys are marked in the order of the enum, and None is one of them, as the last check
    // confirms.
    for (const TutorialKeys key : Engine::EnumValues<TutorialKeys>())
        expected.push_back("finish " + Engine::EnumName(key));
    EXPECT_EQ(Tutorials().Calls, expected);
    EXPECT_EQ(expected.at(1), "finish None");
}

TEST_F(ConsoleActionsTest, TutorialKeysParseByExactNameOrNumber)
{
    // Unknown names, names in the wrong case and numbers outside the enum all give None, while "3"
    // is read as the value of a key.
    const std::pair<const char*, TutorialKeys> cases[] = {
        {"MainTutorial", TutorialKeys::None},
        {"CityMapTutorial", TutorialKeys::CityMapTutorial},
        {"citymaptutorial", TutorialKeys::None},
        {"3", TutorialKeys::SecondQuarterTutorial},
        {"99", TutorialKeys::None},
    };
    for (const auto& [text, key] : cases)
        EXPECT_EQ(TutorialConsoleActions::ParseTutorialKey(text), key) << text;
}

TEST_F(ConsoleActionsTest, StartingATutorialStopsTheRunningOneAndIgnoresNone)
{
    // The console variable doesn't name a tutorial yet, so starting does nothing.
    Run("Tutorial: Start");
    EXPECT_THAT(Tutorials().Calls, IsEmpty());

    TutorialConsoleActions::TutorialConsoleVariables::TutorialKey() = "CityMapTutorial";
    Run("Tutorial: Start");
    // The finished mark is removed before loading. With no tutorial running, no stop is recorded.
    EXPECT_THAT(Tutorials().Calls, ElementsAre("unfinish CityMapTutorial", "load CityMapTutorial"));

    // Drops the calls of the previous start, so the list below shows the second one alone.
    Tutorials().Calls.clear();
    Get<FakeTutorialData>().Running = TutorialKeys::FirstQuarterTutorial;
    Run("Tutorial: Start");
    EXPECT_THAT(Tutorials().Calls, ElementsAre("stop", "unfinish CityMapTutorial", "load CityMapTutorial"));
}

TEST_F(ConsoleActionsTest, EveryGroupLeavesTheConsoleWithItsContext)
{
    // One number for each of the eight bound groups, 26 labels in all. Adding or removing an
    // action means changing its group's number.
    EXPECT_EQ(DebugConsole::Instance().Labels().size(), 2u + 1 + 3 + 1 + 3 + 2 + 9 + 5);
    // Disposing the context must take the labels with it, because the console is a shared instance
    // that outlives the context and would keep actions of destroyed objects.
    Context().Dispose();
    EXPECT_THAT(DebugConsole::Instance().Labels(), IsEmpty());
}

} // namespace
} // namespace Testing
