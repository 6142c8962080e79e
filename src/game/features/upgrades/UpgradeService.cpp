/*
 * Answers questions about timed upgrades from stored server state and design definitions, and
 * turns the player's wishes into requests. The Send methods leave the model untouched. New state
 * enters through HandleUpgradeVOUpdate, which stores it and then tells the message hub. An upgrade
 * with no stored state is treated as a fresh UpgradeVO at level 1.
 */
#include "game/features/upgrades/UpgradeService.h"

#include "engine/core/Exceptions.h"
#include "game/design/definitions/ProcessDefinition.h"
#include "game/design/definitions/UpgradeDefinition.h"
#include "game/features/buffs/IBuffService.h"
#include "game/features/purchase/IPurchaseService.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/ResourceService.h"
#include "game/network/INetworkGateway.h"
#include "game/network/wire/RequestMapping.h"
#include "schema/gamedesign-enums.pb.h"
#include "schema/upgrade.pb.h"

namespace Zavrinto::Game {
namespace {

const ProcessDefinition& ProcessOf(const UpgradeDefinition& definition, int level)
{
    return Engine::Require(definition.GetCost(level).Process, "The upgrade's process");
}

} // namespace

std::vector<const UpgradeDefinition*> UpgradeService::GetUpgradeDefinitions(const QuarterVO& quarter) const
{
    const auto* component = quarter.QuarterDefinition->GetComponent<UpgradeComponentDefinition>();
    // A quarter without an upgrade component gives an empty list. The quarter's definition itself
    // must not be null.
    return component ? component->Upgrades : std::vector<const UpgradeDefinition*>();
}

UpgradePtr UpgradeService::GetUpgradeVO(const UpgradeDefinition& definition) const
{
    // Two calls for an unreported upgrade give two separate objects, so a change to one is not
    // seen through the other.
    const UpgradePtr stored = _model.UpgradeVos.ValueOr(&definition);
    return stored ? stored : std::make_shared<UpgradeVO>(&definition);
}

Engine::DateTime UpgradeService::GetFinishTime(const UpgradeVO& upgrade) const
{
    const Engine::TimeSpan duration = ProcessOf(*upgrade.Definition, upgrade.GetLevel()).Duration;
    // Buffs are queried with the start time, so no reading of the clock enters the result.
    return upgrade.ActiveUpgradeStart +
           _buffService.Calculate(BuffQuery(UPGRADE_TIME).Time(upgrade.ActiveUpgradeStart), duration);
}

std::vector<const UpgradeStatsDefinition*> UpgradeService::GetUpgradableStats(const QuarterVO&,
                                                                              const UpgradeVO& upgrade) const
{
    auto stats = upgrade.AllStatsDefinitions();
    std::erase_if(stats, [&](const UpgradeStatsDefinition* stat) {
        const int level = upgrade.GetLevel(*stat);
        // The maximum must be tested first, because level + 1 would otherwise go past the last
        // level. A stat with 5 levels is dropped at level 5. A stat at level 2 whose level 3 has a
        // MinTargetLevel of 4 is dropped while the whole upgrade is at 3, and stays in the list
        // from 4 on.
        return level == std::ssize(stat->Levels) || upgrade.GetLevel() < stat->GetLevel(level + 1).MinTargetLevel;
    });
    return stats;
}

void UpgradeService::SendStartUpgradeRequest(const QuarterVO&, const UpgradeDefinition& definition,
                                             const UpgradeStatsDefinition&, Engine::Callback<> onRequestSent)
{
    const auto start = [onRequestSent] {
        onRequestSent();
        throw Engine::NotSupportedException("Quarters have no id on frontend anymore!");
    };
    // The price is that of the next level: an unreported upgrade is at level 1, so the process of
    // level 2 sets the cost.
    const auto cost = ProcessOf(definition, GetUpgradeVO(definition)->GetLevel() + 1).Start.ResourceChanges.Resources;
    // Cost and start are captured by value, so they stay valid if the callback runs after this
    // method has returned.
    const auto offerToBuy = [this, cost, start] {
        _resourceService.OpenBuyMissingResources(cost, {this, start}, nullptr);
    };
    _purchaseService.CheckNeededResources(cost, {this, start}, {this, offerToBuy});
}

void UpgradeService::SendInstantFinishRequest(const UpgradeDefinition& definition, std::int64_t expectedPremiumCost)
{
    InstantFinishUpgradeRequest request;
    request.set_upgrade_definition_id(definition.DefinitionId);
    request.set_expected_premium_cost(expectedPremiumCost);
    _networkGateway->Request(RequestMapping::UpgradeInstantFinish(request));
}

void UpgradeService::SendFinishUpgradeRequest(const UpgradeDefinition& definition, std::int64_t expectedPremiumCost,
                                              bool directBuy)
{
    FinishUpgradeRequest request;
    request.set_upgrade_definition_id(definition.DefinitionId);
    *request.mutable_buy_missing_resources() =
        MissingResourcesHelper::BuildMissingResourcesDTO(expectedPremiumCost, directBuy);
    _networkGateway->Request(RequestMapping::UpgradeFinish(request));
}

void UpgradeService::HandleUpgradeVOUpdate(const UpgradePtr& upgrade)
{
    // Storing comes before publishing, so a subscriber that calls GetUpgradeVO while handling the
    // message gets the new object. An earlier entry for the same definition is replaced. The
    // upgrade must not be null, as it is dereferenced here.
    _model.UpgradeVos.insert_or_assign(upgrade->Definition, upgrade);
    _messageHubService.Publish(UpgradeMessages::UpgradeUpdateMessage{.UpgradeVO = upgrade});
}

} // namespace Zavrinto::Game
