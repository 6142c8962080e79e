#pragma once

#include "game/features/FeaturesFwd.h"
#include "game/features/production/ProductionVO.h"

namespace Zavrinto::Game {

class IQuarterProductionService {
public:
    virtual ~IQuarterProductionService() = default;

    /// One simulation step: collects at most one cycle per automated building, and announces the ready manual ones.
    virtual void Produce(const QuarterPtr& quarter, Engine::DateTime timeStamp) = 0;
    /// Pays the cycles and starts the next one. The caller announces the amount.
    virtual Modules::IdleNumber CollectProduction(QuarterVO& quarter, ProductionVO& production,
                                                  Engine::DateTime collectionTime, int cycles) = 0;
    /// Moves the automated buildings' cycles up to now. The caller pays the amount.
    virtual Modules::IdleNumber CalculateInactiveProductionAndRestart(QuarterVO& quarter) = 0;
    /// The same for time away that ended at `until`, earlier than now: at most the quarter's limit for time away from
    /// each building's last collection, and the cycles moved on to `until`.
    virtual Modules::IdleNumber CalculateInactiveProductionAndRestart(QuarterVO& quarter, Engine::DateTime until) = 0;
    /// Every cycle since the last collection up to `until`, without the limit for time away: what the quarter earned
    /// in play while it was out of view. The cycles are moved on to `until`; the caller pays the amount.
    virtual Modules::IdleNumber CalculatePlayedProductionAndRestart(QuarterVO& quarter, Engine::DateTime until) = 0;
    virtual void CollectQuarterIdleProduction(const QuarterPtr& quarter, Modules::IdleNumber amount,
                                              bool withLootFeedback, double boostFactor) = 0;
    /// Pays the welcome back that is due in the quarter, `LastIdleProductionAmount` times `boostFactor`, and marks it
    /// paid, so that the next action tells the server. Nothing when none is due.
    virtual void CollectWelcomeBack(const QuarterPtr& quarter, bool withLootFeedback, double boostFactor) = 0;
};

} // namespace Zavrinto::Game
