#pragma once

#include "game/design/DesignFwd.h"
#include "game/features/FeaturesFwd.h"
#include "game/world/layout/CityGroupCell.h"

namespace Zavrinto::Game {

/// Where the properties of the city map are in the world. For any other it answers false or the origin.
class IPropertyViewDataProvider {
public:
    virtual ~IPropertyViewDataProvider() = default;

    virtual Engine::Vector3 GetPropertyCenterPosition(const PropertyDefinition& property) const = 0;
    virtual bool HasStructureSlot(const PropertyVO& property, BuildingSlotEnum slot) const = 0;
    virtual Engine::Vector3 GetStructureSlotPosition(const PropertyDefinition& property, BuildingSlotEnum slot,
                                                     CityGroupCell::Orientation orientation) const = 0;
};

} // namespace Zavrinto::Game
