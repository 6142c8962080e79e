/*
 * Declares the action that starts a quarter, with the parameters that its check, model update and
 * network request all read. The two services are held by reference and must outlive the action.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

class BuildQuarterRequest;

namespace Zavrinto::Game {

class IQuarterService;
class IResourceChangesService;

struct BuildQuarterActionParams {
    // Must be set, as must CityVO: the update and the request dereference both without a check.
    const Game::QuarterDefinition* QuarterDefinition = nullptr;
    CityPtr CityVO;
};

/// Starts a new quarter. Only one can be under construction at a time.
class BuildQuarterAction final : public AbstractAction<BuildQuarterRequest, BuildQuarterActionParams> {
public:
    BuildQuarterAction(IQuarterService& quarterService, IResourceChangesService& resourceChangesService)
        : _quarterService(quarterService), _resourceChangesService(resourceChangesService)
    {}

private:
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    IQuarterService& _quarterService;
    IResourceChangesService& _resourceChangesService;
};

} // namespace Zavrinto::Game
