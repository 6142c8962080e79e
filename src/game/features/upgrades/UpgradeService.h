/*
 * Declares the timed-upgrade service and the model that holds one state object per definition.
 * Queries combine that model with design data, buffs and the clock, while requests leave through
 * the purchase check or the network gateway. Answers return through HandleUpgradeVOUpdate, which
 * is not part of IUpgradeService, so consumers of the interface cannot overwrite server state.
 */
#pragma once

#include "engine/container/Inject.h"
#include "game/features/upgrades/IUpgradeService.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class IBuffService;
class INetworkGateway;
class IPurchaseService;
class IResourceService;
/// Stores the server's answers, and is the only class that is given the service itself.
class UpgradeResponseProtoHandler;

struct UpgradeModel {
    // The key is a pointer, so a lookup needs the very definition object that was stored, and an
    // equal copy would not be found. The definitions must outlive their entries.
    Engine::OrderedMap<const UpgradeDefinition*, UpgradePtr> UpgradeVos;
};

/// Keeps the server's state of the timed upgrades and asks it to finish them. It predicts nothing.
class UpgradeService final : public Engine::Owner, public IUpgradeService {
public:
    // All six arguments are kept as references and must outlive the service. The network gateway
    // is injected as a member instead.
    UpgradeService(UpgradeModel& model, Core::IMessageHubService& messageHubService, IBuffService& buffService,
                   IPurchaseService& purchaseService, IResourceService& resourceService,
                   Modules::IDateTimeProvider& dateTimeProvider)
        : _model(model),
          _messageHubService(messageHubService),
          _buffService(buffService),
          _purchaseService(purchaseService),
          _resourceService(resourceService),
          _dateTimeProvider(dateTimeProvider)
    {}

    std::vector<const UpgradeDefinition*> GetUpgradeDefinitions(const QuarterVO& quarter) const override;
    UpgradePtr GetUpgradeVO(const UpgradeDefinition& definition) const override;
    Engine::DateTime GetFinishTime(const UpgradeVO& upgrade) const override;
    bool IsFinished(const UpgradeVO& upgrade) const override
    {
        // The finish time itself already counts as finished. This compares times and does not look
        // at ActiveUpgradeDefinition, so ask it about an upgrade that is running.
        return _dateTimeProvider.UtcNow() >= GetFinishTime(upgrade);
    }
    std::vector<const UpgradeStatsDefinition*> GetUpgradableStats(const QuarterVO& quarter,
                                                                  const UpgradeVO& upgrade) const override;
    void SendStartUpgradeRequest(const QuarterVO& quarter, const UpgradeDefinition& definition,
                                 const UpgradeStatsDefinition& stat, Engine::Callback<> onRequestSent) override;
    void SendInstantFinishRequest(const UpgradeDefinition& definition, std::int64_t expectedPremiumCost) override;
    void SendFinishUpgradeRequest(const UpgradeDefinition& definition, std::int64_t expectedPremiumCost,
                                  bool directBuy) override;

    /// For UpgradeResponseProtoHandler.
    void HandleUpgradeVOUpdate(const UpgradePtr& upgrade);

private:
    UpgradeModel& _model;
    Core::IMessageHubService& _messageHubService;
    IBuffService& _buffService;
    IPurchaseService& _purchaseService;
    IResourceService& _resourceService;
    Modules::IDateTimeProvider& _dateTimeProvider;
    Engine::Inject<INetworkGateway> _networkGateway;
};

} // namespace Zavrinto::Game
