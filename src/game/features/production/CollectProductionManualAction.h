#pragma once

#include "game/features/actions/AbstractAction.h"

class CollectIdleProductionRequest;

namespace Zavrinto::Game {

struct CollectProductionManualActionParams {
    QuarterPtr QuarterVO;
    const BuildingSlotDefinition* SlotDefinition = nullptr;
};

/// Collects one cycle by hand. It checks nothing: callers ask CanCollectProduction first.
class CollectProductionManualAction final
    : public AbstractAction<CollectIdleProductionRequest, CollectProductionManualActionParams> {
private:
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;
};

} // namespace Zavrinto::Game
