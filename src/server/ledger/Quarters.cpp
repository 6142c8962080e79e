/*
 * Takes a quarter through a stage in the player's state: it is added empty, its stage is opened,
 * and on completion its rewards are paid and its city income starts. The current stage's
 * definition decides the costs, grants, rewards and income. City income is not stored while it
 * grows but worked out from the time since the last collection stamp, which completing and
 * collecting both move to the player's time.
 */
#include "server/ledger/Quarters.h"

#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/CityDefinition.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/buffs/BuffCalculation.h"
#include "game/features/production/CityIncome.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "server/ledger/Buffs.h"
#include "server/ledger/Questlines.h"

namespace Zavrinto::Server {

using namespace Game;

namespace {

const QuarterProductionDefinition& ProductionOf(const Player& player, const QuarterDTO& quarter)
{
    return Found(player.StageOf(quarter).QuarterProductionDefinition, "The quarter's city income");
}

// Negative when the player's time lies before the stored stamp; CityIncomeDue counts that as zero
// and CollectCityIncome then leaves the quarter alone.
Engine::TimeSpan SinceLastCollection(const Player& player, const QuarterDTO& quarter)
{
    return player.Time() - DtoConverterHelper::ToDateTime(quarter.last_production_collected());
}

} // namespace

QuarterDTO& Quarters::Add(Player& player, const QuarterDefinition& definition)
{
    QuarterDTO& quarter = *player.State.City.add_quarters();
    quarter.set_definition_id(definition.DefinitionId);
    quarter.set_city_definition_id(player.State.City.definition_id());
    quarter.set_state(CONSTRUCTING);
    quarter.mutable_idle_resource()->set_definition_id(player.Catalogue().IdleResource().DefinitionId);
    // BeginStage adds the opening amounts to this balance, so it has to start from a set zero.
    SetIdleCurrency(quarter, Modules::IdleNumber::Zero);
    *quarter.mutable_last_update() = player.Timestamp();
    return quarter;
}

void Quarters::BeginStage(Player& player, QuarterDTO& quarter)
{
    const QuarterPrestigeDefinition& stage = player.StageOf(quarter);
    Questlines::Open(player, quarter);
    if (const auto* construction = stage.GetComponent<ConstructionDefinition>())
        player.Apply(construction->Start.ResourceChanges);
    // What a quarter opens with is no income, so no quest counts it, whether or not the client reports it.
    ResourceChangesVO grants = stage.InitialQuarterResources;
    // Takes the idle amounts out of the copy, so that applying the rest leaves them out; the
    // definition keeps its own. On a balance of 0, amounts of 5 and 10 leave 15.
    const std::vector<IdleResourceVO> opening = std::exchange(grants.IdleResources, {});
    player.Apply(grants);
    for (const IdleResourceVO& amount : opening)
        SetIdleCurrency(quarter, IdleCurrencyOf(quarter) + amount.Amount);
}

void Quarters::Complete(Player& player, QuarterDTO& quarter)
{
    const QuarterPrestigeDefinition& stage = player.StageOf(quarter);
    // With the line gone first, the rewards below cannot count for its tasks.
    Questlines::Close(player, quarter);
    // CityIncomeDue measures from the collection stamp set here, so the time spent building earns
    // no city income.
    quarter.set_state(COMPLETE);
    *quarter.mutable_last_update() = player.Timestamp();
    *quarter.mutable_quarter_completed_date() = player.Timestamp();
    *quarter.mutable_last_production_collected() = player.Timestamp();

    if (stage.QuestlineDefinition && stage.QuestlineDefinition->ProcessDefinition)
        player.Apply(stage.QuestlineDefinition->ProcessDefinition->Finish.ResourceChanges);
    if (const auto* construction = stage.GetComponent<ConstructionDefinition>())
        player.Apply(construction->Finish.ResourceChanges);
}

std::int64_t Quarters::CityIncomeDue(const Player& player, const QuarterDTO& quarter)
{
    const Engine::TimeSpan elapsed = std::max(SinceLastCollection(player, quarter), Engine::TimeSpan::Zero());
    return CityIncome::Earned(ProductionOf(player, quarter), &player.Catalogue().City(), elapsed,
                              [&](const BuffQuery& query, double baseValue) {
                                  return BuffCalculation::ApplyBuff(Buffs::Impacts(player, query), baseValue);
                              });
}

// The amount is measured from the old stamp, so the stamp moves only after paying. Collected at
// 12:00 with a stamp of 10:00, two hours are paid, and a second call at 12:00 finds no time
// elapsed.
void Quarters::CollectCityIncome(Player& player, QuarterDTO& quarter)
{
    // Setting the clock back would pay the same time twice.
    if (SinceLastCollection(player, quarter) < Engine::TimeSpan::Zero())
        return;

    const auto& resource = Found(ProductionOf(player, quarter).GeneratedResource, "The city income's resource");
    player.Apply(resource, CityIncomeDue(player, quarter));
    *quarter.mutable_last_production_collected() = player.Timestamp();
}

int Quarters::MilestonesReached(const BuildingDefinition& building, int level)
{
    const BuildingMilestoneDefinition* milestone = building.GetCurrentMilestone(level);
    // Index counts from zero, so a current milestone with Index 2 means three reached.
    return milestone ? milestone->Index + 1 : 0;
}

} // namespace Zavrinto::Server
