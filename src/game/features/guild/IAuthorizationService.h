#pragma once

#include "game/design/DesignFwd.h"

#include <boost/describe/enum.hpp>

namespace Zavrinto::Game {

/// What a guild role may permit. Roles list these by name.
enum class GuildActionEnum {
    ROLE_CHANGE,
    ROLE_CHANGE_AFFECT_SAME_RANK,
    KICK,
    SETTINGS_CHANGE,
    MANAGE_APPLICATIONS,
    INVITE,
    MANAGE_INTERNAL_MESSAGES
};
BOOST_DESCRIBE_ENUM(GuildActionEnum, ROLE_CHANGE, ROLE_CHANGE_AFFECT_SAME_RANK, KICK, SETTINGS_CHANGE,
                    MANAGE_APPLICATIONS, INVITE, MANAGE_INTERNAL_MESSAGES)

/// Answers what guild roles may do. A role that is null or not yet known permits nothing and has no rank.
class IAuthorizationService {
public:
    virtual ~IAuthorizationService() = default;

    /// Whether `otherRole` is below the player's own.
    virtual bool IsLowerRank(const RoleDefinition* otherRole) const = 0;
    /// Whether `otherRole` is somewhere down the chain below `roleToCheck`.
    virtual bool IsLowerRank(const RoleDefinition* roleToCheck, const RoleDefinition* otherRole) const = 0;
    virtual bool HasPermission(GuildActionEnum permission) const = 0;
    virtual bool HasRolePermission(const RoleDefinition* role, GuildActionEnum permission) const = 0;
};

} // namespace Zavrinto::Game
