/*
 * Reacts to a change in an unlocking resource by announcing its property, after ruling out states
 * that make no sense. The resource works as a key: one is held, for a property not yet bought.
 */
#include "game/features/property/PropertyUnlockResourceTraitHandler.h"

#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/features/property/IPropertyService.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

void PropertyUnlockResourceTraitHandler::AmountChanged(const PropertyUnlockResourceTrait& trait,
                                                       const ResourceVO& resource)
{
    // Exactly 1 is expected, so both 0 and 2 are logged and announce nothing, as does a trait
    // without a property.
    if (resource.Amount != 1 || !trait.Property)
        return Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, {}, "Invalid state of property resource: {0}",
                                             *resource.ResourceDefinition);
    if (DPL::PropertyDataProvider().GetProperty(*trait.Property))
        return Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, {}, "Property already built: {0}",
                                             *resource.ResourceDefinition);
    _propertyService.UnlockProperty(*trait.Property);
}

} // namespace Zavrinto::Game
