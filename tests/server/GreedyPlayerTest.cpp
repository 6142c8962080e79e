/*
 * Plays the sample game quarter by quarter with the client's own models against a running server,
 * to show that it can be finished and that restarts lose nothing. A turn lets time pass, collects,
 * claims tasks and spends, and the fixture repeats it until the quarter's questline can be
 * completed. The player's view is written down as text before both sides restart and compared with
 * the new client's view. Client and server share one course of time, since Player sets the
 * server's clock whenever it moves its own. Completing a quarter leaves none entered, so the next
 * one must be built or prestiged before another turn.
 */
#include "engine/core/Exceptions.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/ProcessDefinition.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "game/features/building/UpgradeBuildingAction.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/ICityService.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/managers/UpgradeManagerAction.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/player/PlayerLevelUpAction.h"
#include "game/features/production/AutomateProductionAction.h"
#include "game/features/production/CollectProductionManualAction.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/production/IQuarterProductionService.h"
#include "game/features/property/BuildPropertyAction.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/features/quarter/CollectProductionFromQuarterAction.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quarter/PrestigeQuarterAction.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/CompleteQuestTaskAction.h"
#include "game/features/quests/CompleteQuestlineAction.h"
#include "game/features/quests/IQuestlineDataProvider.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/features/structure/BuildStructureAction.h"
#include "tests/game/support/NetworkTest.h"
#include "tests/server/support/ServerTest.h"
#include <fmt/ranges.h>

namespace Testing {
namespace {

using namespace Zavrinto::Game;
using Engine::TimeSpan;
using Zavrinto::Modules::IdleNumber;

/// One run of the client's models and gateway, in the hands of a player who buys whatever brings the end nearer.
class Player final : public NetworkTest {
public:
    Player(const Login& account, Zavrinto::Server::DrivenClock& serverClock) : _serverClock(serverClock)
    {
        // The session takes its account from this answer, url included, which is why LaunchClient
        // sets the url before it makes a Player.
        Peer.Route("/account/direct-play", {.body = account.ToJson()});
        StartSession();
        Get<ICityService>().SelectCity(CityConstants::Default);
        City = DPL::CitiesDataProvider().SelectedCity();
        Engine::Require(City, "The player's city");
        // Puts a restarted player back into the quarter that was under way. Enter also takes an
        // empty pointer, for a restart between two quarters.
        Enter(DPL::QuarterDataProvider().GetNotCompletedQuarter());
    }

    /// Lets time pass, collects, and spends. Tells whether the quarter has enough finished tasks.
    bool TakeTurn(TimeSpan wait)
    {
        Wait(wait);
        // Cleared at the start of each turn, so that afterwards it tells whether an action was
        // executed in this one.
        HasReportedItsIncome = false;
        Collect();
        ClaimTasks();
        Spend();
        // What was just bought can finish a task, and the questline is judged on the next line.
        ClaimTasks();
        return DPL::QuestlineDataProvider().IsCurrentQuestlineCompletable();
    }

    /// Does what the closing dialogs do, and then tends the city.
    void CompleteQuarter()
    {
        const QuestlineDefinition* questline = Quarter->PrestigeDefinition().QuestlineDefinition;
        // Credit passes Quarter on, so the reward has to be handled before Enter(nullptr) clears
        // it.
        Credit(questline->ProcessDefinition->Finish.ResourceChanges);
        Try(Actions().CompleteQuestlineAction, {questline});
        Get<IQuarterService>().CompleteQuarter(Quarter, Now());
        Get<IQuarterService>().GrantQuarterCompletionReward(Quarter);
        Enter(nullptr);

        for (const QuarterPtr& quarter : DPL::QuarterDataProvider().GetQuartersFromSelectedCity())
            Try(Actions().CollectProductionFromQuarterAction, {quarter, City});
        const auto* home = Definition<PropertyDefinition>("property.player_home");
        // With one or two quarters the home is put off, and a home that exists is not built again.
        // The lookup below comes after this, so a home built now gets its structures in the same
        // call.
        if (City->Quarters.size() >= 3 && !City->GetPropertyByDefinitionId(home->DefinitionId))
            Try(Actions().BuildPropertyAction, {home, City});
        if (const PropertyPtr property = City->GetPropertyByDefinitionId(home->DefinitionId)) {
            for (const StructureSlotDefinition* slot : home->Structures)
                Try(Actions().BuildStructureAction, {property, slot});
        }
        // One collection may pay for several levels. The level is read anew each time, and the
        // loop ends when the action can no longer be executed.
        while (Try(Actions().PlayerLevelUpAction, {DPL::PlayerProfileDataProvider().GetPlayerLevel()})) {
        }
    }

    bool BuildQuarter(int number)
    {
        // Two digits at least: 2 gives quarter.test_02 and 14 gives quarter.test_14.
        const auto* definition = Definition<QuarterDefinition>(fmt::format("quarter.test_{:02}", number));
        const bool built = Try(Actions().BuildQuarterAction, {definition, City});
        // Runs after a failed build too, so the caller must check the result before taking a turn.
        Enter(DPL::QuarterDataProvider().GetQuarter(*definition));
        return built;
    }

    bool PrestigeFirstQuarter()
    {
        const QuarterPtr first = City->GetQuarterByDefinitionId("quarter.test_01");
        // The quarter object stays the same through the prestige. Turns ask it for its
        // PrestigeDefinition each time instead of keeping one, so they follow the new level's
        // slots and tasks.
        const bool prestiged = Try(Actions().PrestigeQuarterAction, {first->GetNextPrestigeDefinition(), first, City});
        Enter(first);
        return prestiged;
    }

    /// What the player can see of the game, a line for each thing.
    std::vector<std::string> Describe()
    {
        std::vector<std::string> lines;
        // Joins its values with spaces: "level", 3 and 40 become the line "level 3 40".
        const auto note = [&](const auto&... values) {
            lines.push_back(fmt::format("{}", fmt::join(std::tie(values...), " ")));
        };
        // Amounts are compared as the text that ToString gives, so a difference too small to be
        // shown does not count.
        const auto shown = [](IdleNumber number) { return number.ToString(); };

        note("level", DPL::PlayerProfileDataProvider().GetPlayerLevel(),
             DPL::PlayerProfileDataProvider().GetPlayerXp());
        for (const auto* resource : DPL::GameDefinitionDataProvider().GetAll<ResourceDefinition>()) {
            if (!resource->DefinitionId.starts_with("resource.chest_"))
                note(resource->DefinitionId, Amount(resource->DefinitionId));
        }
        for (const auto& [id, manager] : DPL::ManagerDataProvider().GetManagers())
            note(id, manager->Level);
        for (const auto& [id, property] : City->Properties)
            note(id, property->Structures.size());
        for (const auto& [id, quarter] : City->Quarters) {
            note(id, quarter->PrestigeLevel, quarter->IsComplete(), shown(quarter->IdleResource.Amount));
            for (const BuildingPtr& building : quarter->Buildings) {
                const IdleNumber income = DPL::QuarterProductionDataProvider().GetProductionPerCycle(
                    *building->BuildingDefinition, *quarter->QuarterDefinition, building->Level);
                note(building->DefinitionId(), building->Level, building->Production.Automated, shown(income));
            }
        }
        for (const auto& [slot, task] : ActiveTasks())
            note(task->TaskDefinition->DefinitionId, shown(task->GetCappedProgression()),
                 shown(task->GetTargetValue()));
        // Two sessions may list the same things in a different order; once sorted, only the
        // contents matter.
        std::ranges::sort(lines);
        return lines;
    }

    bool HasReportedItsIncome = false;

private:
    // A Google Test fixture cannot be created without a TestBody, and Player is used as a plain
    // object inside another test.
    void TestBody() override {}

    // The client's time moves first and the server's clock is then set to it, so both reckon idle
    // income over the same span.
    void Wait(TimeSpan span)
    {
        Runtime().SkipTime(span);
        Runtime().Step(0);
        _serverClock.Set(Now());
    }

    // Returns false only when the client's own check forbids the action. A refusal by the server
    // throws instead, since it means that the two sides disagree about the game. Each executed
    // action takes 0.2 seconds, so ten purchases add two seconds to a turn.
    template <class Action>
    bool Try(Action* action, const typename Action::Params& params)
    {
        if (!action->CanExecute(params))
            return false;
        Wait(TimeSpan::FromSeconds(0.2));
        action->Execute(params);
        HasReportedItsIncome = true;
        // The step gives the client a chance to handle the server's answer, so alerts are read
        // only after it.
        Runtime().Step(0);
        if (!Alerts.empty())
            throw std::runtime_error("The server refused an action: " + Alerts.front().Text);
        return true;
    }

    /// Its cycles are collected by Collect, as the game's idle simulation collects them in view.
    void Enter(QuarterPtr quarter)
    {
        // The old quarter is taken out of play before the new one is put in, so entering the same
        // quarter twice leaves it in play.
        if (Quarter)
            Quarter->InPlay = false;
        Quarter = std::move(quarter);
        Get<IQuarterService>().SelectQuarter(Quarter ? Quarter->QuarterDefinition : nullptr);
        if (Quarter)
            Quarter->InPlay = true;
    }

    void Credit(const ResourceChangesVO& reward)
    {
        Get<IResourceChangesService>().HandleWithoutLootFeedback(reward, Quarter);
    }

    ActiveQuests ActiveTasks() const
    {
        // Empty between quarters, which lets Describe run after CompleteQuarter.
        return Quarter ? DPL::QuestlineDataProvider().GetActiveQuests(Quarter->PrestigeDefinition().QuestlineDefinition)
                       : ActiveQuests();
    }

    void Collect()
    {
        // Needs an entered quarter, which is dereferenced at once. Idle income is taken first,
        // then the cycles that wait to be collected by hand, slot by slot.
        auto& production = Get<IQuarterProductionService>();
        production.CollectQuarterIdleProduction(Quarter, production.CalculateInactiveProductionAndRestart(*Quarter),
                                                false, 1);
        for (const BuildingSlotDefinition* slot : Quarter->PrestigeDefinition().BuildingSlotDefinitions) {
            // Now() is asked again for each slot, because every collection moves time by 0.2
            // seconds and a later slot can fall due meanwhile.
            if (DPL::QuarterProductionDataProvider().CanCollectProduction(*Quarter, *slot, Now()))
                Try(Actions().CollectProductionManualAction, {Quarter, slot});
        }
    }

    void ClaimTasks()
    {
        // The loop walks its own copy of the active quests, so completing one does not disturb it.
        // A task that becomes active through this waits for the next call.
        for (const auto& [slot, task] : ActiveTasks()) {
            if (task->Progress < task->GetTargetValue())
                continue;
            Credit(task->TaskDefinition->ResourceChanges);
            Try(Actions().CompleteQuestTaskAction,
                {Quarter->PrestigeDefinition().QuestlineDefinition, task->TaskDefinition});
        }
    }

    void Spend()
    {
        for (const auto* manager : DPL::GameDefinitionDataProvider().GetAll<ManagerDefinition>())
            Try(Actions().UpgradeManagerAction, {manager});

        // Saves up for the next building, or else for the last one's next level, and buys what is cheap beside that.
        const auto& slots = Quarter->PrestigeDefinition().BuildingSlotDefinitions;
        const auto costOf = [&](const BuildingSlotDefinition* slot) {
            return DPL::BuildingDataProvider().GetUpgradeCost(*Quarter, slot->BuildingDefinition->DefinitionId);
        };
        // With 3 buildings on 5 slots the goal is slots[3], the next to be placed; with all 5
        // standing it stays at slots[4]. It is chosen before the purchase, so a building placed
        // now is still the goal below. The quarter must have at least one slot.
        const BuildingSlotDefinition* goal = slots[std::min(Quarter->Buildings.size(), slots.size() - 1)];
        Try(Actions().PlaceBuildingAction, {Quarter, goal});
        // Runs from the newest building down to index 0, so the goal, once it stands, has the
        // first call on the money. The test comes before the decrement takes effect in the body,
        // which keeps the unsigned index in range.
        for (std::size_t index = Quarter->Buildings.size(); index-- > 0;) {
            const BuildingSlotDefinition* slot = slots[index];
            Try(Actions().AutomateProductionAction, {Quarter, slot});
            IdleNumber cost;
            const int levels = DPL::BuildingDataProvider().GetMaxPossibleUpgrades(
                *Quarter, slot->BuildingDefinition->DefinitionId, cost);
            // Beside a goal that costs 1000, a building whose upgrade costs 249 is upgraded and
            // one that costs 250 is not, since four times the cost must stay below the goal's.
            if (levels > 0 && (slot == goal || costOf(slot) * 4.f < costOf(goal)))
                Try(Actions().UpgradeBuildingAction, {Quarter, slot, levels, cost});
        }
    }

    Zavrinto::Server::DrivenClock& _serverClock;
};

class GreedyPlayerTest : public ServerTest {
protected:
    void LaunchClient()
    {
        // A restarted server may have another address, so the url is read again for each client.
        me.url = server->Url();
        player.emplace(me, clock);
    }

    void RestartBothAndCompare()
    {
        player->Settle();
        const std::vector<std::string> before = player->Describe();
        // The old client goes before its server does. The new one starts with nothing of its own,
        // so whatever it describes has come from what the server kept.
        player.reset();
        Restart();
        LaunchClient();
        EXPECT_THAT(player->Describe(), testing::ContainerEq(before));
    }

    /// Looks at the game every second at first, and ever more rarely. Returns the minutes that the quarter took.
    double PlayQuarter()
    {
        constexpr int TurnOfRestart = 30;
        bool restarted = false;
        const Engine::DateTime start = player->Now();
        // Asks whichever player exists at the moment, since a restart replaces the object during
        // the loop.
        const auto played = [&] { return (player->Now() - start).TotalSeconds(); };
        // The wait grows with the time played: 1 second at first, 5 after 100 seconds, 145 after
        // an hour.
        for (int turn = 0; !player->TakeTurn(TimeSpan::FromSeconds(1 + played() / 25)); ++turn) {
            // Two days of game time without an end stop the run, with all that the player had in
            // the message.
            if (played() > 2 * 24 * 3600)
                throw std::runtime_error("A dead end:\n" + fmt::format("{}", fmt::join(player->Describe(), "\n")));
            // Automated income reaches the server only with an action.
            if (turn >= TurnOfRestart && !restarted && player->HasReportedItsIncome) {
                // Once a quarter, on turn 30 or the first later one with an action. A shorter
                // quarter is restarted only after its end.
                RestartBothAndCompare();
                restarted = true;
            }
        }
        player->CompleteQuarter();
        // Read after CompleteQuarter, so the actions made there count as well.
        const double minutes = played() / 60;
        RestartBothAndCompare();
        return minutes;
    }

    std::optional<Player> player;
};

TEST_F(GreedyPlayerTest, CompletesEveryQuarterAndPrestigesOneWhileRestartsChangeNothing)
{
    constexpr int LastQuarterWithAnEnd = 13;
    // The design has to be in place before the server starts with it.
    game = Zavrinto::Server::LoadSampleGame();
    Start();
    LaunchClient();

    // No build comes before this one: a new account already stands in its first quarter.
    std::vector minutes = {PlayQuarter()};
    for (int number = 2; number <= LastQuarterWithAnEnd; ++number) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(player->BuildQuarter(number));
        minutes.push_back(PlayQuarter());
    }
    ASSERT_TRUE(player->PrestigeFirstQuarter());
    minutes.push_back(PlayQuarter());
    // Quarter 14 is only built and not played, as it lies past the last one with an end.
    EXPECT_TRUE(player->BuildQuarter(LastQuarterWithAnEnd + 1));

    fmt::print("Minutes of play for each quarter, then the prestige: {:.0f}\n", fmt::join(minutes, ", "));
    // Only the first quarter has a bound; the other times are just printed.
    EXPECT_LT(minutes.front(), 8);
}

} // namespace
} // namespace Testing
