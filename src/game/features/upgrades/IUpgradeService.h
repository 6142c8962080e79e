#pragma once

#include "engine/core/Callback.h"
#include "game/features/upgrades/UpgradeVO.h"

namespace Zavrinto::Game {

class IUpgradeService {
public:
    virtual ~IUpgradeService() = default;

    virtual std::vector<const UpgradeDefinition*> GetUpgradeDefinitions(const QuarterVO& quarter) const = 0;
    /// A fresh one, which is not stored, for an upgrade that the server has not reported.
    virtual UpgradePtr GetUpgradeVO(const UpgradeDefinition& definition) const = 0;
    virtual Engine::DateTime GetFinishTime(const UpgradeVO& upgrade) const = 0;
    virtual bool IsFinished(const UpgradeVO& upgrade) const = 0;
    virtual std::vector<const UpgradeStatsDefinition*> GetUpgradableStats(const QuarterVO& quarter,
                                                                          const UpgradeVO& upgrade) const = 0;
    /// The server needs a quarter id that this client lacks: once the cost is covered, this throws.
    virtual void SendStartUpgradeRequest(const QuarterVO& quarter, const UpgradeDefinition& definition,
                                         const UpgradeStatsDefinition& stat, Engine::Callback<> onRequestSent) = 0;
    virtual void SendInstantFinishRequest(const UpgradeDefinition& definition, std::int64_t expectedPremiumCost) = 0;
    virtual void SendFinishUpgradeRequest(const UpgradeDefinition& definition, std::int64_t expectedPremiumCost,
                                          bool directBuy) = 0;
};

} // namespace Zavrinto::Game
