#pragma once

#include "game/design/definitions/ResourceTraits.h"
#include "game/features/resources/ITraitHandler.h"

namespace Zavrinto::Game {

class IPropertyService;

/// Announces a property when the resource that unlocks it arrives.
class PropertyUnlockResourceTraitHandler final : public AbstractTraitHandler<PropertyUnlockResourceTrait> {
public:
    explicit PropertyUnlockResourceTraitHandler(IPropertyService& propertyService) : _propertyService(propertyService)
    {}

    void AmountChanged(const PropertyUnlockResourceTrait& trait, const ResourceVO& resource) override;

private:
    IPropertyService& _propertyService;
};

} // namespace Zavrinto::Game
