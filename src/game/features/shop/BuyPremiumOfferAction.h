/*
 * Defines the action that trades premium currency for an offer's rewards, together with its
 * parameters. The check and the model update take the same set of changes, so what is tested is
 * also what is applied.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"
#include "game/features/resources/ResourceChangesVO.h"

// The name is enough here; the source file includes the schema header with the full type.
class PremiumOfferBuyRequest;

namespace Zavrinto::Game {

class IResourceChangesService;

struct BuyPremiumOfferActionParams {
    /// The price and the rewards together.
    ResourceChangesVO ResourceChanges;
    std::string ProductId;
};

/// Buys an offer that is priced in premium currency.
class BuyPremiumOfferAction final : public AbstractAction<PremiumOfferBuyRequest, BuyPremiumOfferActionParams> {
public:
    explicit BuyPremiumOfferAction(IResourceChangesService& resourceChangesService)
        : _resourceChangesService(resourceChangesService)
    {}

private:
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    // Not owned, so the service must outlive the action.
    IResourceChangesService& _resourceChangesService;
};

} // namespace Zavrinto::Game
