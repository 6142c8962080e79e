#pragma once

#include "game/features/guild/IAuthorizationService.h"

namespace Zavrinto::Game {

class IGuildDataProvider;

/// Reads permissions and ranks from the roles, and keeps nothing. The main context owns it.
class AuthorizationService final : public IAuthorizationService {
public:
    explicit AuthorizationService(IGuildDataProvider& guildDataProvider) : _guildDataProvider(guildDataProvider) {}

    bool IsLowerRank(const RoleDefinition* otherRole) const override;
    bool IsLowerRank(const RoleDefinition* roleToCheck, const RoleDefinition* otherRole) const override;
    bool HasPermission(GuildActionEnum permission) const override;
    bool HasRolePermission(const RoleDefinition* role, GuildActionEnum permission) const override;

private:
    const IGuildDataProvider& _guildDataProvider;
};

} // namespace Zavrinto::Game
