/*
 * Runs the production of a quarter's buildings, both step by step and in one go for time that has
 * passed. Buildings carry a cached amount and duration, and the buff handlers here refresh that
 * cache when a production buff changes, starts or ends. Starts and ends that lie ahead wait in
 * _buffChanges, ordered by time, until ApplyDueBuffChanges takes them out. The catch-up methods
 * move the cycles on and return an amount, which is paid separately through the resource changes
 * service.
 */
#include "game/features/production/QuarterProductionService.h"

#include "game/design/definitions/QuarterComponents.h"
#include "game/features/buffs/IBuffDataProvider.h"
#include "game/features/building/BuildingMessages.h"
#include "game/features/building/BuildingVO.h"
#include "game/features/building/IBuildingDataProvider.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/production/IQuarterProductionDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/shell/DPL.h"
#include "schema/gamedesign-enums.pb.h"

namespace Zavrinto::Game {

using Engine::DateTime;
using Modules::IdleNumber;

namespace {

// Other buffs can't alter the cached amount or duration, so the handlers ignore them.
bool AffectsProduction(const BuffVO& buff)
{
    return buff.Impact.Type == INCOME_AMOUNT || buff.Impact.Type == PRODUCTION_SPEED;
}

} // namespace

// Must run before buffs change, or the cached production won't follow them.
void QuarterProductionService::Initialize()
{
    _messageHubService.Subscribe(this, &QuarterProductionService::OnBuffUpdated);
    _messageHubService.Subscribe(this, &QuarterProductionService::OnBuffRemoved);
}

void QuarterProductionService::Produce(const QuarterPtr& quarter, DateTime timeStamp)
{
    // By index: a listener may place or clear buildings.
    for (std::size_t i = 0; i < quarter->Buildings.size(); ++i) {
        // This reference isn't used after a message is published below, since a listener may have
        // removed the building by then.
        BuildingVO& building = *quarter->Buildings[i];
        if (!building.Production.IsReadyAt(timeStamp))
            continue;
        if (building.Production.Automated) {
            // One cycle is paid however late the step comes, and the next starts at the time
            // stamp. Longer gaps belong to the catch-up methods, which count whole cycles.
            const IdleNumber amount = CollectProduction(*quarter, building.Production, timeStamp, 1);
            _messageHubService.Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = quarter, .Change = amount});
        } else {
            const auto* slot = quarter->PrestigeDefinition().GetBuildingSlotDefinition(building.Slot);
            // The cycle isn't restarted here, so the message repeats on each step until the player
            // collects.
            _messageHubService.Publish(
                IdleMessages::ProductionCollectableMessage{.Quarter = quarter, .BuildingSlotDefinition = slot});
        }
    }
}

IdleNumber QuarterProductionService::CollectProduction(QuarterVO& quarter, ProductionVO& production,
                                                       DateTime collectionTime, int cycles)
{
    // Any time run beyond the paid cycles is dropped here, whereas CatchUp keeps the remainder.
    production.LastCollectTime = collectionTime;
    const IdleNumber amount = production.ProductionPerCycle * static_cast<float>(cycles);
    quarter.IdleResource.AddAmount(amount);
    return amount;
}

IdleNumber QuarterProductionService::CalculateInactiveProductionAndRestart(QuarterVO& quarter)
{
    return CalculateInactiveProductionAndRestart(quarter, _dateTimeProvider.UtcNow());
}

IdleNumber QuarterProductionService::CalculateInactiveProductionAndRestart(QuarterVO& quarter, DateTime until)
{
    const ProductionDefinition* definition = quarter.PrestigeDefinition().GetProductionDefinition();
    // Without a production definition the limit is 0 seconds, so no cycle is counted and the
    // collection times stay put.
    return CatchUp(quarter, until, definition ? definition->InactiveProductionDuration : 0);
}

IdleNumber QuarterProductionService::CalculatePlayedProductionAndRestart(QuarterVO& quarter, DateTime until)
{
    // No value means no limit, which is different from a limit of 0.
    return CatchUp(quarter, until, std::nullopt);
}

// Counts and restarts the cycles of the automated buildings without adding the total to the
// quarter. The whole period is paid at the amount and duration cached now, even if a buff changed
// on the way.
IdleNumber QuarterProductionService::CatchUp(QuarterVO& quarter, DateTime until, std::optional<int> limit)
{
    // After a pause this runs before the first tick, and a boost may have ended meanwhile.
    ApplyDueBuffChanges();

    IdleNumber total = IdleNumber::Zero;
    for (const BuildingPtr& building : quarter.Buildings) {
        ProductionVO& production = building->Production;
        // The limit counts from the last collection; without one, all the time until `until` counts.
        const DateTime start = limit ? production.LastCollectTime : until;
        const int seconds = limit.value_or(0);
        // With a limit of 7200 seconds, 10000 seconds away and 3000 second cycles, 7200 count and
        // 2 cycles are paid.
        const int cycles = production.GetProducedCyclesInTime(until, start, seconds);
        // Skipping leaves LastCollectTime alone, so a cycle that is still running keeps its
        // progress.
        if (!production.Automated || cycles < 1)
            continue;
        // Takes the same arguments as the count above. In that example 1200 seconds are left over,
        // so the running cycle starts 1200 seconds before the end of the period.
        production.LastCollectTime = production.GetCaughtUpCollectTime(until, start, seconds);
        total += production.ProductionPerCycle * static_cast<float>(cycles);
    }
    return total;
}

void QuarterProductionService::CollectQuarterIdleProduction(const QuarterPtr& quarter, IdleNumber amount,
                                                            bool withLootFeedback, double boostFactor)
{
    const ResourceChangesVO changes =
        DPL::QuarterProductionDataProvider().GetResourceChangeForProduction(amount, boostFactor);
    if (withLootFeedback)
        _resourceChangesService.Handle(changes, quarter);
    else
        _resourceChangesService.HandleWithoutLootFeedback(changes, quarter);
}

void QuarterProductionService::CollectWelcomeBack(const QuarterPtr& quarter, bool withLootFeedback, double boostFactor)
{
    // The exchange reads and clears the mark in one step, so a second call pays nothing.
    if (!quarter || !std::exchange(quarter->WelcomeBackDue, false))
        return;
    // Marked first: an action that the payment sets off reports it paid, together with the amount that holds it.
    CollectQuarterIdleProduction(quarter, quarter->LastIdleProductionAmount, withLootFeedback, boostFactor);
}

void QuarterProductionService::OnBuffUpdated(const BuffMessages::BuffUpdatedMessage& message)
{
    const BuffVO& buff = message.Buff;
    if (!AffectsProduction(buff))
        return;
    // Drops the moments queued for an earlier state of this buff, which would otherwise stay
    // beside the new ones.
    std::erase_if(_buffChanges, [&](const auto& change) { return change.second.Matches(buff); });
    if (buff.Duration) {
        // The extra tick puts the second refresh just after the end. For a buff from 12:00 to
        // 13:00 that is updated at 12:30, the end alone is queued, as the refresh below covers the
        // start.
        for (const DateTime moment : {buff.Duration->Start, buff.Duration->End + Engine::TimeSpan::FromTicks(1)}) {
            if (moment > _dateTimeProvider.UtcNow())
                _buffChanges.emplace(moment, buff);
        }
    }
    UpdateBuildingsUnder(buff);
}

void QuarterProductionService::OnBuffRemoved(const BuffMessages::BuffRemovedMessage& message)
{
    if (AffectsProduction(message.Buff))
        UpdateBuildingsUnder(message.Buff);
}

void QuarterProductionService::ApplyDueBuffChanges()
{
    // The entry leaves the queue before the update publishes anything, so listeners that change
    // the queue can't disturb it. The extracted node keeps the buff alive until the call returns.
    while (!_buffChanges.empty() && _buffChanges.begin()->first <= _dateTimeProvider.UtcNow())
        UpdateBuildingsUnder(_buffChanges.extract(_buffChanges.begin()).mapped());
}

void QuarterProductionService::UpdateBuildingsUnder(const BuffVO& buff)
{
    // A manager's own animation reveals the new amount.
    const bool showAtOnce = !DPL::BuffDataProvider().IsBuffFromManager(buff);
    for (const auto& [quarter, buildings] : DPL::BuildingDataProvider().GetAllBuildings()) {
        // A buff on the quarter reaches all its buildings; otherwise a building must be targeted
        // itself.
        const bool quarterTargeted = buff.Target.AppliesToEverything() || buff.Target.Contains(*quarter);
        for (const BuildingPtr& building : buildings) {
            if (!quarterTargeted && !buff.Target.Contains(*building->BuildingDefinition))
                continue;
            // Comes before the interface message, so that its listeners find the new amount.
            UpdateProduction(building, *quarter);
            if (showAtOnce)
                _messageHubService.Publish(BuildingUiMessages::UpdateProductionPerCycleUi{
                    .BuildingType = building->BuildingDefinition->BuildingType});
        }
    }
}

void QuarterProductionService::UpdateProduction(const BuildingPtr& building, const QuarterDefinition& quarter)
{
    // The cache is refreshed first, because listeners to the message below may read it.
    DPL::QuarterProductionDataProvider().RefreshCachedProduction(*building, quarter);
    _messageHubService.Publish(BuildingMessages::BuildingUpdatedMessage{.Building = building});
}

} // namespace Zavrinto::Game
