#include "game/features/guild/AuthorizationService.h"

#include "engine/core/EnumNames.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/features/guild/IGuildDataProvider.h"

namespace Zavrinto::Game {

bool AuthorizationService::IsLowerRank(const RoleDefinition* otherRole) const
{
    return IsLowerRank(_guildDataProvider.GuildRoleDefinition().get(), otherRole);
}

bool AuthorizationService::IsLowerRank(const RoleDefinition* roleToCheck, const RoleDefinition* otherRole) const
{
    if (!roleToCheck || !otherRole)
        return false;

    // Chains end: the design data's parser lets no chain lead back into itself, and the player's own is a copy.
    for (const auto* role = roleToCheck->LowerRank; role; role = role->LowerRank) {
        // By id, since the player's own chain is a copy.
        if (role->DefinitionId == otherRole->DefinitionId)
            return true;
    }
    return false;
}

bool AuthorizationService::HasPermission(GuildActionEnum permission) const
{
    return HasRolePermission(_guildDataProvider.GuildRoleDefinition().get(), permission);
}

bool AuthorizationService::HasRolePermission(const RoleDefinition* role, GuildActionEnum permission) const
{
    return role && std::ranges::count(role->Permission, Engine::EnumName(permission)) > 0;
}

} // namespace Zavrinto::Game
