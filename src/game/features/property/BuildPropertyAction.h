/*
 * Declares the purchase of a property as an action: its parameters, the check that can refuse it,
 * the model change and the network request.
 */
#pragma once

#include "game/features/actions/AbstractAction.h"

// Generated from the protobuf schema, outside the game's namespace; declaring it here keeps the
// generated header out of this one.
class BuildPropertyRequest;

namespace Zavrinto::Game {

class IPropertyService;
class IResourceChangesService;

// Both members must be set, as the action dereferences them.
struct BuildPropertyActionParams {
    const Game::PropertyDefinition* PropertyDefinition = nullptr;
    CityPtr CityVO;
};

/// Buys a property.
class BuildPropertyAction final : public AbstractAction<BuildPropertyRequest, BuildPropertyActionParams> {
public:
    BuildPropertyAction(IPropertyService& propertyService, IResourceChangesService& resourceChangesService)
        : _propertyService(propertyService), _resourceChangesService(resourceChangesService)
    {}

private:
    std::string_view FindRefusal(const Params& params, Engine::DateTime timeStamp) const override;
    QuarterUpdates UpdateModel(const Params& params, Engine::DateTime timeStamp) override;
    Request CreateNetworkRequest(const Params& params) const override;

    IPropertyService& _propertyService;
    IResourceChangesService& _resourceChangesService;
};

} // namespace Zavrinto::Game
