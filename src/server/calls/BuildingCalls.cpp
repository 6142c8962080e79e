/*
 * Carries out a player's building actions: placing, upgrading, collecting and automating. Each
 * handler starts with Enter, which turns the quarter and slot of the request into a Site of
 * references into the player's state, and then changes that state in place. Time stamps come from
 * the Player, and prices are spent from the currency of the building's own quarter.
 */
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/building/PlaceBuildingAction.h"
#include "server/api/GameApi.h"
#include "server/calls/Calls.h"
#include "server/ledger/Quarters.h"
#include "server/ledger/QuestProgress.h"

namespace Zavrinto::Server {

using namespace Game;

namespace {

// A price takes as many steps to work out as its level, so these bound the work of one request.
constexpr int MaxLevelsAtOnce = 1000;
constexpr int MaxLevel = 100'000;

/// The slot that a request names.
struct Site {
    QuarterDTO& Quarter;
    const BuildingSlotDefinition& Slot;
    const BuildingDefinition& Definition;

    // A building is found by its definition id and not by a slot number, so a quarter holds at
    // most one building of each definition, and Place calls a slot taken on that ground.
    BuildingDTO* FindBuilding() const { return FindById(*Quarter.mutable_buildings(), Definition.DefinitionId); }
    BuildingDTO& Building() const { return Found(FindBuilding(), "The building"); }
};

// The slot is looked up in the quarter's current stage, so one slot number can mean another
// building after a prestige. Each building action also marks its quarter as played in, even one
// that is only a collection.
template <class Request>
Site Enter(Player& player, const Request& request)
{
    QuarterDTO& quarter = player.Quarter(request.quarter_definition_id());
    const auto& slot = Found(player.StageOf(quarter).GetBuildingSlotDefinition(request.buildingslot()), "The slot");
    player.MarkPlayedIn(quarter);
    return {quarter, slot, *slot.BuildingDefinition};
}

// Counts the milestones of all the quarter's buildings together and pays the reward whose Index
// equals that sum. Buildings with 2 and 3 milestones look up index 5; if the list has no such
// index, nothing is paid. The sum reads the stored levels, so the caller must set a new level
// first.
void PayMilestoneReward(Player& player, QuarterDTO& quarter)
{
    const auto* list = player.StageOf(quarter).BuildingMilestoneRewardListDefinition;
    if (!list)
        return;

    int reached = 0;
    for (const BuildingDTO& building : quarter.buildings()) {
        const auto& definition = player.Catalogue().Get<BuildingDefinition>(building.definition_id());
        reached += Quarters::MilestonesReached(definition, building.level());
    }
    const auto reward = std::ranges::find(list->MilestoneRewards, reached, &BuildingMilestoneRewardDefinition::Index);
    if (reward != list->MilestoneRewards.end() && reward->ResourceChangesVO)
        player.Apply(*reward->ResourceChangesVO, &quarter);
}

void Place(Player& player, const PlaceBuildingRequest& request)
{
    const Site site = Enter(player, request);
    if (site.FindBuilding())
        throw Refusal(NOT_ALLOWED, "The slot is taken.");

    BuildingDTO& building = *site.Quarter.add_buildings();
    building.set_definition_id(site.Definition.DefinitionId);
    building.set_level(PlaceBuildingAction::BUILDING_START_LEVEL);
    *building.mutable_production()->mutable_last_collection_time() = player.Timestamp();
    // A building type is noted once for the whole city, so the same type in a later quarter adds
    // no second entry.
    if (std::ranges::count(player.State.City.introducedbuildings(), site.Definition.BuildingType) == 0)
        player.State.City.add_introducedbuildings(site.Definition.BuildingType);

    // Placing costs the price of the start level. Progress is then counted from level 0, which
    // stands for no building.
    player.SpendIdleCurrency(site.Quarter, site.Definition.GetUpgradeCostForLevel(building.level()));
    QuestProgress::OnBuildingRaised(player, site.Quarter, site.Definition, 0, building.level());
}

void Upgrade(Player& player, const UpgradeBuildingRequest& request)
{
    const Site site = Enter(player, request);
    const int from = site.Building().level();
    const int levels = request.levels_to_upgrade();
    // The levels are checked against their own limit first, which keeps the sum after it small.
    // From level 99,500, 500 more are accepted and 501 are refused.
    if (levels < 1 || levels > MaxLevelsAtOnce || from + levels > MaxLevel)
        throw Refusal(NOT_ALLOWED, "The building cannot rise by that many levels.");

    const int to = from + levels;
    // The price of a level is paid for reaching it, so the sum leaves out the current level. From
    // level 4, three levels cost the prices of 5, 6 and 7.
    Modules::IdleNumber cost;
    for (int level = from + 1; level <= to; ++level)
        cost += site.Definition.GetUpgradeCostForLevel(level);
    player.SpendIdleCurrency(site.Quarter, cost);

    // The new level must be stored before the milestone check, because PayMilestoneReward reads it
    // from the quarter. That function runs only if this upgrade has changed the building's current
    // milestone.
    site.Building().set_level(to);
    QuestProgress::OnBuildingRaised(player, site.Quarter, site.Definition, from, to);
    if (site.Definition.GetCurrentMilestone(to) != site.Definition.GetCurrentMilestone(from))
        PayMilestoneReward(player, site.Quarter);
}

// Only restarts the building's collection time at the action's time; the handler itself credits no
// amount.
void Collect(Player& player, const CollectIdleProductionRequest& request)
{
    *Enter(player, request).Building().mutable_production()->mutable_last_collection_time() = player.Timestamp();
}

void Automate(Player& player, const AutomateProductionRequest& request)
{
    const Site site = Enter(player, request);
    ProductionDTO& production = *site.Building().mutable_production();
    const AutomationRequirementDefinition* requirement = site.Slot.AutomationRequirementDefinition;
    // A slot without a requirement or a manager can never be automated, and a building that is
    // automated already is refused here, so the cost is not paid twice.
    if (!requirement || !requirement->ManagerDefinition || production.automated())
        throw Refusal(NOT_ALLOWED, "The building cannot be automated.");
    const auto* manager = FindById(player.State.Managers.managers(), requirement->ManagerDefinition->DefinitionId);
    if (!manager || manager->level() < requirement->Level)
        throw Refusal(REQUIREMENT_NOT_MET, "The building's manager is missing or of too low a level.");

    production.set_automated(true);
    *production.mutable_last_collection_time() = player.Timestamp();
    player.SpendIdleCurrency(site.Quarter, requirement->Cost);
    QuestProgress::OnBuildingAutomated(player, site.Quarter, site.Definition);
}

} // namespace

void InstallBuildingCalls(GameApi& api)
{
    api.AddAction(EndpointId::BuildingsPlace, &Place);
    api.AddAction(EndpointId::BuildingsUpgrade, &Upgrade);
    api.AddAction(EndpointId::ProductionIdleCollect, &Collect);
    api.AddAction(EndpointId::ProductionAutomate, &Automate);
}

} // namespace Zavrinto::Server
