#pragma once

#include "game/features/FeaturesFwd.h"

namespace Zavrinto::Game {

class IPropertyService {
public:
    virtual ~IPropertyService() = default;

    /// Only announces it: a property is in the model once it is bought.
    virtual void UnlockProperty(const PropertyDefinition& definition) = 0;
    virtual void HandleBuildPropertyResponse(const PropertyPtr& property) = 0;
    virtual void HandleUpdatePropertyResponse(const PropertyPtr& property) = 0;
};

} // namespace Zavrinto::Game
