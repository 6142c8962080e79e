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
    virtual void CollectQuarterIdleProduction(const QuarterPtr& quarter, Modules::IdleNumber amount,
                                              bool withLootFeedback, double boostFactor) = 0;
};

} // namespace Zavrinto::Game
