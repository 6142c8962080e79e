/*
 * Declares the action that collects a quarter's production, along with its parameters. The
 * production service does the collecting and must outlive the action, which keeps only a
 * reference.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

class CollectFromQuarterRequest;

namespace Zavrinto::Game {

class ICityProductionService;

struct CollectProductionFromQuarterActionParams {
    // Must not be null, since its definition id is the key to the stored quarter.
    QuarterPtr QuarterVO;
    CityPtr CityVO;
};

/// Collects a completed quarter's city income.
class CollectProductionFromQuarterAction final
    : public AbstractAction<CollectFromQuarterRequest, CollectProductionFromQuarterActionParams> {
public:
    explicit CollectProductionFromQuarterAction(ICityProductionService& cityProductionService)
        : _cityProductionService(cityProductionService)
    {}

private:
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    ICityProductionService& _cityProductionService;
};

} // namespace Zavrinto::Game
