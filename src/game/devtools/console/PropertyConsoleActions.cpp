/*
 * Unlocks properties from the console. LockedProperties filters the design data by what is still
 * locked, the three actions choose from that list, and Unlock grants one unit of the chosen
 * property's unlock resource through the resource actions.
 */
#include "game/devtools/console/PropertyConsoleActions.h"

#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/devtools/console/IResourceConsoleActions.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

void PropertyConsoleActions::AddActions()
{
    Add("Property: Unlock All", &PropertyConsoleActions::UnlockAll);
    Add("Property: Unlock One Random", &PropertyConsoleActions::UnlockOneRandom);
    Add("Property: Unlock Player Home", &PropertyConsoleActions::UnlockPlayerHome);
}

std::vector<const PropertyDefinition*> PropertyConsoleActions::LockedProperties()
{
    std::vector<const PropertyDefinition*> locked;
    for (const PropertyDefinition* property : DPL::GameDefinitionDataProvider().GetAll<PropertyDefinition>()) {
        if (!DPL::PropertyDataProvider().IsPropertyUnlocked(*property))
            locked.push_back(property);
    }
    return locked;
}

void PropertyConsoleActions::Unlock(const PropertyDefinition& property)
{
    // A property without an unlock resource is passed over silently.
    if (const ResourceDefinition* unlock = DPL::PropertyDataProvider().GetPropertyUnlockResource(property))
        _resourceConsoleActions.CheatResource(unlock->DefinitionId, 1);
}

void PropertyConsoleActions::UnlockAll()
{
    // The list is complete before the first unlock, so changes made by unlocking do not affect the
    // loop.
    for (const PropertyDefinition* property : LockedProperties())
        Unlock(*property);
}

void PropertyConsoleActions::UnlockOneRandom()
{
    const auto locked = LockedProperties();
    // With everything unlocked there is no candidate to draw, and nothing happens.
    if (!locked.empty())
        Unlock(*locked[RandomCandidate(static_cast<int>(locked.size()))]);
}

void PropertyConsoleActions::UnlockPlayerHome()
{
    const auto locked = LockedProperties();
    // Searches only the locked properties, so a home that is already unlocked is not granted
    // again. The projection compares ids by their text.
    const auto home = std::ranges::find(
        locked, std::string_view(PropertyConstants::PlayerHome),
        [](const PropertyDefinition* property) -> std::string_view { return property->DefinitionId; });
    // The iterator points to a pointer, hence the two dereferences.
    if (home != locked.end())
        Unlock(**home);
}

} // namespace Zavrinto::Game
