#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/buffs/BuffMessages.h"
#include "game/features/production/IQuarterProductionService.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class IResourceChangesService;

/// Runs the buildings' cycles, and keeps their cached production in step with the buffs.
class QuarterProductionService final : public Engine::Owner,
                                       public IQuarterProductionService,
                                       public Engine::IInitializable,
                                       public Engine::ITickable,
                                       public Engine::IDisposable {
public:
    QuarterProductionService(Core::IMessageHubService& messageHubService, Modules::IDateTimeProvider& dateTimeProvider,
                             IResourceChangesService& resourceChangesService)
        : _messageHubService(messageHubService),
          _dateTimeProvider(dateTimeProvider),
          _resourceChangesService(resourceChangesService)
    {}

    void Initialize() override;
    void Tick() override { ApplyDueBuffChanges(); }
    void Dispose() override { _messageHubService.UnsubscribeAll(this); }

    void Produce(const QuarterPtr& quarter, Engine::DateTime timeStamp) override;
    Modules::IdleNumber CollectProduction(QuarterVO& quarter, ProductionVO& production, Engine::DateTime collectionTime,
                                          int cycles) override;
    Modules::IdleNumber CalculateInactiveProductionAndRestart(QuarterVO& quarter) override;
    Modules::IdleNumber CalculateInactiveProductionAndRestart(QuarterVO& quarter, Engine::DateTime until) override;
    Modules::IdleNumber CalculatePlayedProductionAndRestart(QuarterVO& quarter, Engine::DateTime until) override;
    void CollectWelcomeBack(const QuarterPtr& quarter, bool withLootFeedback, double boostFactor) override;
    void CollectQuarterIdleProduction(const QuarterPtr& quarter, Modules::IdleNumber amount, bool withLootFeedback,
                                      double boostFactor) override;

private:
    void OnBuffUpdated(const BuffMessages::BuffUpdatedMessage& message);
    void OnBuffRemoved(const BuffMessages::BuffRemovedMessage& message);
    void ApplyDueBuffChanges();
    /// The whole cycles up to `until`, counting no further than `limit` seconds after each last collection, or all of
    /// them without a limit; the cycles are moved on.
    Modules::IdleNumber CatchUp(QuarterVO& quarter, Engine::DateTime until, std::optional<int> limit);
    void UpdateBuildingsUnder(const BuffVO& buff);
    void UpdateProduction(const BuildingPtr& building, const QuarterDefinition& quarter);

    Core::IMessageHubService& _messageHubService;
    Modules::IDateTimeProvider& _dateTimeProvider;
    IResourceChangesService& _resourceChangesService;
    /// The coming moments at which a buff starts or stops to apply.
    std::multimap<Engine::DateTime, BuffVO> _buffChanges;
};

} // namespace Zavrinto::Game
