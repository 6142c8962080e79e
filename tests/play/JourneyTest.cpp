/*
 * Plays one long journey from a new account to the renovation of the first quarter, by taps on
 * named controls, and reads the results back from the data providers. Snapshot condenses the model
 * into a Town, ExpectSameAfterRestart compares two of these across a restart, and
 * ExpectHudMatchesModel holds the labels on screen against the same model. The stages build on one
 * another: the cash, experience and funds of one pay for the next, so a stage can't be moved or
 * run alone.
 */
#include "tests/play/support/Journey.h"
#include "engine/ui/controls/Button.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/integration/localization/LocaNumber.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;
using Modules::IdleNumber;

/// What the player owns, as the game holds it; compared across a restart.
struct Town {
    // Keyed by city id, a slash and the quarter's or property's id, as both kinds share this map.
    // The value is a readable summary, so a mismatch can be understood from the printed text.
    std::map<std::string, std::string> Quarters;
    std::map<std::string, int> Managers;
    // Holds just the amounts other than zero, see Snapshot.
    std::map<std::string, std::int64_t> Resources;
    int Level = 0;

    // Compares member by member, so a field added to Town takes part by itself; add it to PrintTo
    // too, or a difference in it won't be visible in the failure.
    bool operator==(const Town&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Town's namespace.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Town& town, std::ostream* out)
{
    *out << "level " << town.Level;
    for (const auto& [id, quarter] : town.Quarters)
        *out << "\n  " << id << ": " << quarter;
    for (const auto& [id, level] : town.Managers)
        *out << "\n  " << id << " at " << level;
    for (const auto& [id, amount] : town.Resources)
        *out << "\n  " << id << " = " << amount;
}

class JourneyTest : public Journey {
protected:
    /// `withCash`: whether the quarter's cash belongs in it, which it does while nothing produces unattended.
    Town Snapshot(bool withCash)
    {
        // The providers are looked up anew in each call, so no reference to them is held over the
        // restart that lies between two snapshots.
        Town town;
        town.Level = Get<IPlayerProfileDataProvider>().GetPlayerLevel();
        for (const CityPtr& city : Get<ICitiesDataProvider>().GetAllCities()) {
            for (const auto& [id, quarter] : city->Quarters) {
                std::string summary =
                    fmt::format("prestige {} complete {}", quarter->PrestigeLevel, quarter->IsComplete());
                // Cash that grows by itself would differ between two snapshots however well it was
                // saved, so the caller decides whether it counts.
                if (withCash)
                    summary += " cash " + quarter->IdleResource.Amount.ToString();
                // Appends each building in list order as id@level, with an A when automated: a
                // building "b" at level 5 gives " b@5", and " b@5A" once a manager runs it. A
                // changed order therefore counts as a difference as well.
                for (const BuildingPtr& building : quarter->Buildings)
                    summary += fmt::format(" {}@{}{}", building->DefinitionId(), building->Level,
                                           building->Production.Automated ? "A" : "");
                town.Quarters[city->DefinitionId() + "/" + id] = summary;
            }
            // For a property the number of structures is compared, not which ones they are.
            for (const auto& [id, property] : city->Properties)
                town.Quarters[city->DefinitionId() + "/" + id] =
                    fmt::format("{} structures", property->Structures.size());
        }
        for (const auto& [id, manager] : Get<IManagerDataProvider>().GetManagers())
            town.Managers[id] = manager->Level;
        for (const ResourceVO& resource : Get<IResourceDataProvider>().GetAllResources()) {
            // A resource listed with zero and one not listed at all mean the same to the player,
            // so both are left out and compare as equal.
            if (resource.Amount != 0)
                town.Resources[resource.DefinitionId] = resource.Amount;
        }
        return town;
    }

    /// The top bar and the quest rows say what the model holds, once all loot has landed.
    void ExpectHudMatchesModel(std::string_view stage)
    {
        // Puts the stage's name into the failures below, which would otherwise point at the same
        // lines for each of the many calls.
        SCOPED_TRACE(stage);
        RunFor(3);
        // The expected text is formatted from the model's amount, so the check follows the number
        // format instead of fixed strings.
        const auto formatted = [this](const char* id) { return LocaNumber::GetFormattedNumber(Amount(id)); };
        EXPECT_EQ(TextOf("Coins/Amount"), formatted(ResourceConstants::Special));
        EXPECT_EQ(TextOf("Gems/Amount"), formatted(ResourceConstants::Premium));
        EXPECT_EQ(TextOf("TownFunds/Amount"), formatted(ResourceConstants::City));
        EXPECT_EQ(TextOf("LevelButton/Level"), std::to_string(Get<IPlayerProfileDataProvider>().GetPlayerLevel()));
        // Cash and quest rows belong to a quarter; in the city the check ends with the top bar.
        if (!IsInQuarter())
            return;
        // Cash is an IdleNumber and has its own text form, so it doesn't go through LocaNumber
        // like the amounts above.
        EXPECT_EQ(TextOf("Cash/Amount"), Quarter()->IdleResource.Amount.ToString());
        const auto* questline = Quarter()->PrestigeDefinition().QuestlineDefinition;
        int row = 0;
        // The row number is raised before a slot can be skipped, so names stay in step with the
        // slots: with the first slot empty, the second slot's task is still compared with Quest2.
        for (const auto& [slot, task] : Get<IQuestlineDataProvider>().GetActiveQuests(questline)) {
            const std::string name = "Quest" + std::to_string(++row);
            // A row without a task, or one that doesn't show its InProgress part, has no progress
            // text to compare.
            if (!task || !IsShown(name + "/InProgress"))
                continue;
            EXPECT_EQ(TextOf(name + "/ProgressBar"), fmt::format("{} / {}", task->GetCappedProgression().ToString(),
                                                                 task->GetTargetValue().ToString()))
                << name;
        }
    }

    // Both snapshots must use the same `withCash`, or they would differ by the cash text alone.
    // Pass false as soon as a building is automated.
    void ExpectSameAfterRestart(bool withCash, TimeSpan away = {})
    {
        // Has to be taken before Restart, since the comparison needs the state the game held until
        // then.
        const Town before = Snapshot(withCash);
        Restart(away);
        EXPECT_EQ(Snapshot(withCash), before);
    }
};

// One account is carried through the whole test. Cash is part of the restart checks until the
// first automation and left out after it. ASSERT stands where the following steps would make no
// sense on a wrong value, EXPECT where the journey can go on.
TEST_F(JourneyTest, ANewPlayerBuildsUpTheTownByTapsAlone)
{
    Start();
    ExpectHudMatchesModel("new account");

    // The first quarter: build, collect, upgrade, and claim what the quests give.
    Build(1);
    CollectUntil([&] { return Cash() >= IdleNumber(30); }, "cash for the first upgrades");
    ExpectHudMatchesModel("first collections");
    ExpectSameAfterRestart(true);

    UpgradeTo(1, 3);
    ExpectHudMatchesModel("first upgrades");
    // At least one claimed quest shows that building, collecting and upgrading were counted as
    // progress.
    EXPECT_GE(ClaimQuests(), 1);
    ExpectHudMatchesModel("first quest claimed");

    // Both conditions are needed: the money may be there before the slot offers its build plate,
    // and the plate may be there before the money.
    for (const int number : {2, 3}) {
        CollectUntil([&] { return IsShown(Slot(number) + "/BuildPlate") && CanAffordBuilding(number); },
                     "the next building's price");
        Build(number);
        ClaimQuests();
    }
    // Pairs of slot number and target level: slots 1 and 2 go to level 10, slot 3 to level 5.
    // Claiming after each one gathers the rewards before the next upgrades.
    for (const auto& [number, level] : {std::pair(1, 10), std::pair(2, 10), std::pair(3, 5)}) {
        UpgradeTo(number, level);
        ClaimQuests();
    }
    // Raises the third building one level per round until completion is offered. Slots count from
    // 1 and Buildings from 0, so at(2) is slot 3; at level 5 the first round asks for level 6.
    for (int round = 0; !IsShown("CompleteQuarterButton"); ++round) {
        // Ends the test after 100 rounds instead of looping forever when the button doesn't
        // appear.
        ASSERT_LT(round, 100) << "the quarter never offered completion";
        UpgradeTo(3, Quarter()->Buildings.at(2)->Level + 1);
        ClaimQuests();
    }
    ExpectHudMatchesModel("quests done");
    ExpectSameAfterRestart(true);

    // Completing the quarter unboxes its reward and leads to the city.
    Tap("CompleteQuarterButton");
    Tap("QuarterCompletedPopup/ClaimButton");
    Unbox();
    WaitForCity();
    // The city shows the finished quarter, and then pays its experience and funds.
    WaitUntil([this] { return Amount(ResourceConstants::Xp) > 0; }, "the quarter's experience");
    EXPECT_TRUE(Get<ICitiesDataProvider>().GetAllCities().front()->Quarters.begin()->second->IsComplete());
    ExpectHudMatchesModel("first quarter complete");
    ExpectSameAfterRestart(true);

    // The quarter's experience lifts the player a level, which opens the next quarter to build.
    Tap("LevelButton");
    Tap("LevelUpButton");
    // The pauses give the level-up and the closing of its window time to run, so the level is read
    // after both.
    RunFor(2);
    PressBack();
    RunFor(2);
    EXPECT_EQ(Get<IPlayerProfileDataProvider>().GetPlayerLevel(), 2);
    ExpectHudMatchesModel("level 2");

    Tap("QuarterOverlay quarter.test_02/BuildButton/Buildable");
    Tap("QuarterBuildPopup/BuildButton");
    WaitForQuarter();
    EXPECT_EQ(Quarter()->DefinitionId(), "quarter.test_02");
    ExpectHudMatchesModel("second quarter");
    // Nothing in this quarter produces unattended yet, so its cash still has to match.
    ExpectSameAfterRestart(true);

    // Its first task brings the café's manager, who then runs the café.
    BackToQuarter();
    Build(1);
    UpgradeTo(1, 5);
    ClaimQuests();
    // The toggle is one of the quarter's usual controls; seeing it again means that taps reach the
    // quarter.
    WaitUntil([this] { return IsShown("MaxUpgradeToggle"); }, "the manager's appearance to end");
    // The definition at index 0 belongs to slot 1, the one built and upgraded above.
    const auto* requirement =
        Quarter()->PrestigeDefinition().BuildingSlotDefinitions.at(0)->AutomationRequirementDefinition;
    ASSERT_TRUE(requirement);
    EXPECT_GE(Get<IManagerDataProvider>().GetManager(*requirement->ManagerDefinition)->Level, 1);
    // The price is read from the definition, so the test follows a change of the design data.
    CollectUntil([&] { return Cash() >= requirement->Cost; }, "the automation's cost");
    Tap("Slot1/BuildingAutomation/Button");
    Tap("ManagerAutomatePopup/Automate");
    // The mark on the slot comes first and the controls return after it; tapping on earlier would
    // meet a screen that is still busy.
    WaitFor("Slot1/Automated");
    WaitUntil([this] { return IsShown("MaxUpgradeToggle"); }, "the quarter to be handed back");
    EXPECT_TRUE(Quarter()->Buildings.at(0)->Production.Automated);
    ClaimQuests();
    ExpectHudMatchesModel("automated");
    // From here on the café earns by itself, so cash is no longer compared.
    ExpectSameAfterRestart(false);
    BackToQuarter();

    // Hours later the quarter has earned on its own, and says so on the way in.
    const IdleNumber cashBeforeLeaving = Cash();
    // Three hours away with one automated building. The check below asks for more cash than before
    // and not for an exact sum, which would depend on production rates and running time.
    Restart(TimeSpan::FromHours(3));
    BackToQuarter();
    Tap("QuarterEnteredPopup/CollectButton");
    RunFor(3);
    EXPECT_GT(Cash(), cashBeforeLeaving);
    ExpectHudMatchesModel("welcome back");
    ExpectSameAfterRestart(false);

    // The completed quarter pays its income to the town.
    if (IsInQuarter())
        Tap("NavigationButton");
    WaitForCity();
    // Read right before the tap, as the starting point for the comparison below.
    const std::int64_t fundsBefore = Amount(ResourceConstants::City);
    Tap("QuarterOverlay quarter.test_01/CollectButton");
    RunFor(3);
    EXPECT_GT(Amount(ResourceConstants::City), fundsBefore);
    ExpectHudMatchesModel("city income");

    ExpectSameAfterRestart(false);

    // The rest of the second quarter's tasks, and its completion.
    BackToQuarter();
    // The restarts let an automated quarter earn, and what it earned is collected before the
    // quests are worked on.
    CollectWhatWasEarnedAway();
    FinishQuests();
    ExpectHudMatchesModel("second quarter's quests done");
    Tap("CompleteQuarterButton");
    Tap("QuarterCompletedPopup/ClaimButton");
    Unbox();
    WaitForCity();
    // Enough experience doesn't raise the level by itself: the level is still 2 with 150 or more
    // in hand, and the taps on the level button below turn it into level 3.
    WaitUntil(
        [this] {
            return Get<IPlayerProfileDataProvider>().GetPlayerLevel() == 2 && Amount(ResourceConstants::Xp) >= 150;
        },
        "the second quarter's experience");
    ExpectHudMatchesModel("second quarter complete");
    ExpectSameAfterRestart(false);

    // Level three opens a quarter of businesses, whose completion brings the player's home.
    Tap("LevelButton");
    Tap("LevelUpButton");
    RunFor(2);
    PressBack();
    RunFor(2);
    EXPECT_EQ(Get<IPlayerProfileDataProvider>().GetPlayerLevel(), 3);
    BuildTheBusinessQuarter();
    WaitForQuarter();
    // Stops here on a wrong quarter, since the construction and quests below would be carried out
    // in it.
    ASSERT_EQ(Quarter()->DefinitionId(), "quarter.test_03");
    Construct(1);
    FinishQuests();
    // Experience may be left over from earlier levels, so the wait below compares with this
    // amount. For the first quarter, on a new account, more than zero was enough.
    const std::int64_t experience = Amount(ResourceConstants::Xp);
    Tap("CompleteQuarterButton");
    Tap("QuarterCompletedPopup/ClaimButton");
    Unbox();
    WaitForCity();
    WaitUntil([&] { return Amount(ResourceConstants::Xp) > experience; }, "the third quarter's experience");
    EXPECT_EQ(Amount("resource.property_player_home"), 1);
    ExpectHudMatchesModel("third quarter complete");
    ExpectSameAfterRestart(false);

    // The town's funds buy the home, and a house on it.
    Tap("PropertyButtonOverlay property.player_home/BuyButton");
    Tap("PropertyBuyPopup/BuyButton");
    Tap("StructureButtonOverlay structure.player_home_01/BuyButton");
    Tap("StructureBuyHousePopup/BuyButton");
    RunFor(2);
    const PropertyPtr home =
        Get<ICitiesDataProvider>().SelectedCity()->GetPropertyByDefinitionId("property.player_home");
    // Ends the test when the purchase left no property, before the pointer is used.
    ASSERT_TRUE(home);
    EXPECT_EQ(home->Structures.size(), 1u);
    ExpectHudMatchesModel("home and house");
    ExpectSameAfterRestart(false);

    // Their experience makes level four, which allows the first quarter's renovation.
    Tap("LevelButton");
    Tap("LevelUpButton");
    RunFor(2);
    PressBack();
    RunFor(2);
    EXPECT_EQ(Get<IPlayerProfileDataProvider>().GetPlayerLevel(), 4);
    ExpectHudMatchesModel("level 4");

    // The first quarter is dragged back into view and renovated, and the player enters it to start over at a higher
    // level.
    Drag(Vector2(Options.Size) * Vector2(0.3f, 0.5f), Vector2(Options.Size) * Vector2(0.8f, 0.6f));
    // The drag runs from 30% to 80% of the width, on a screen 1000 wide from 300 to 800, and this
    // second lets the view come to rest before the overlay is tapped.
    RunFor(1);
    Tap("QuarterOverlay quarter.test_01/PrestigeButton");
    Tap("PrestigeQuarterInfoPopup/PrestigeButton");
    WaitForQuarter();
    Tap("ContinueButton");
    EXPECT_EQ(Quarter()->DefinitionId(), "quarter.test_01");
    EXPECT_EQ(Quarter()->PrestigeLevel, 1);
    ExpectHudMatchesModel("renovation");
    ExpectSameAfterRestart(false);
    // Enters once more after the restart, to see that the way back still leads to the renovated
    // quarter.
    BackToQuarter();
    EXPECT_EQ(Quarter()->DefinitionId(), "quarter.test_01");
}

} // namespace
} // namespace Testing
