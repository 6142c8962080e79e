/*
 * Turns the design data's chain of roles and guild configuration into answers about what a player
 * may do, checks the settings of a guild, and builds the guild messages for the wire. The
 * constructor finds both ends of the role chain once, and the role lookups walk that chain by
 * LowerRank. Nothing is cached from the store, so every answer follows the rows as they are at the
 * call. Settle and NewTag only prepare values; storing them is left to the caller.
 */
#include "server/guild/GuildRules.h"

#include "game/design/definitions/GuildDefinitions.h"
#include "server/Refusal.h"
#include "server/chat/ShownText.h"
#include "server/guild/NameBook.h"
#include "server/ledger/GameCatalogue.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Zavrinto::Server {

using Game::RoleDefinition;

namespace {

constexpr std::size_t MaxDescriptionSize = 300;
constexpr std::size_t MaxLocaleSize = 16;
constexpr std::size_t TagSize = 4;

// Judges the shape alone: "en_US" passes and "en-US" does not, because of the hyphen. Empty text
// passes too, so a guild may go without a language.
bool IsLocaleName(const std::string& text)
{
    return text.size() <= MaxLocaleSize &&
           std::ranges::all_of(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

} // namespace

std::string Trimmed(const std::string& text)
{
    constexpr char Blank[] = " \t\r\n";
    // Text of blanks alone must return here, since substr would throw on npos. For "  a b \n" the
    // first is 2 and the last 4, so 3 characters are kept: "a b".
    const auto first = text.find_first_not_of(Blank);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

// The pointers taken here are not owned, so the catalogue's definitions must outlive these rules.
GuildRules::GuildRules(const GameCatalogue& catalogue, GuildStore& store, NameBook& names)
    : _store(store), _names(names)
{
    const auto roles = catalogue.Definitions().GetAll<RoleDefinition>();
    for (const RoleDefinition* role : roles) {
        // The highest role is the one that no other role names as its LowerRank. The design data
        // should hold a single chain: with two, the top that comes last in the list would win.
        const bool named =
            std::ranges::any_of(roles, [role](const RoleDefinition* other) { return other->LowerRank == role; });
        if (!named)
            _highest = role;
    }
    if (!_highest)
        throw std::runtime_error("The design data has no guild roles.");
    // Follows the chain down to the role without a LowerRank, so the chain must not loop.
    for (_lowest = _highest; _lowest->LowerRank;)
        _lowest = _lowest->LowerRank;
    _configuration = &catalogue.Get<Game::GuildConfigurationDefinition>("guildConfigurations.default");
}

const RoleDefinition& GuildRules::RoleOf(int accountId) const
{
    // A player without a member row has an empty role id, which matches no role and so gives the
    // lowest. A stored id that the design data no longer knows ends the same way.
    const RoleDefinition* role = FindRole(_store.RoleOf(accountId));
    return role ? *role : *_lowest;
}

const RoleDefinition* GuildRules::FindRole(const std::string& roleId) const
{
    for (const RoleDefinition* role = _highest; role; role = role->LowerRank) {
        if (role->DefinitionId == roleId)
            return role;
    }
    return nullptr;
}

bool GuildRules::Permits(const RoleDefinition& role, const char* permission)
{
    return std::ranges::find(role.Permission, permission) != role.Permission.end();
}

// Starts one step under `upper`, so a role is not below itself.
bool GuildRules::IsBelow(const RoleDefinition& upper, const RoleDefinition& lower)
{
    for (const RoleDefinition* role = upper.LowerRank; role; role = role->LowerRank) {
        if (role->DefinitionId == lower.DefinitionId)
            return true;
    }
    return false;
}

void GuildRules::Require(int accountId, const char* permission) const
{
    // The town's guild is refused before the role is looked at, so permissions of the lowest role
    // count only in player guilds.
    if (_store.GuildOf(accountId) == GuildStore::TownGuildId || !Permits(RoleOf(accountId), permission))
        throw Refusal(NOT_ALLOWED, std::string("The player's role does not permit ") + permission + ".");
}

bool GuildRules::IsFull(std::int64_t guildId) const
{
    return _store.MembersCount(guildId) >= _configuration->MaxMembersCount;
}

RoleDefinitionDTO GuildRules::ToDto(const RoleDefinition& role)
{
    RoleDefinitionDTO dto;
    dto.set_definition_id(role.DefinitionId);
    for (const std::string& permission : role.Permission)
        dto.add_permission(permission);
    // Nests the whole chain beneath the role, one message inside the other, down to the lowest.
    if (role.LowerRank)
        *dto.mutable_lower_rank() = ToDto(*role.LowerRank);
    return dto;
}

GuildDTO GuildRules::ToDto(const StoredGuild& guild) const
{
    GuildDTO dto;
    dto.set_entity_id(guild.Id);
    dto.set_type(guild.Type == 0 ? SYSTEM : PLAYER);
    for (const int sticker : guild.Stickers)
        dto.add_stickers(static_cast<GuildStickerEnumDTO>(sticker));
    GuildSettingsDTO& settings = *dto.mutable_settings();
    settings.set_name(guild.Name);
    settings.set_description(guild.Description);
    settings.set_tag(guild.Tag);
    settings.set_locale(guild.Locale);
    settings.set_application_only(guild.ApplicationOnly);

    // For the town's guild the list stops at a hundred while the count does not, so the average is
    // divided by the size of the list. Levels 15 and 11 give 13; an empty list gives 0 rather than
    // a division by zero.
    const auto members = _store.Members(guild.Id);
    dto.set_members_count(_store.MembersCount(guild.Id));
    double levels = 0;
    for (const StoredMember& member : members)
        levels += member.Level;
    dto.set_average_players_level(members.empty() ? 0.0f : static_cast<float>(levels / double(members.size())));
    return dto;
}

GuildPush GuildRules::PushOf(std::int64_t guildId) const
{
    GuildPush push;
    // An unknown guild leaves the push without a guild instead of failing.
    if (const auto guild = _store.Find(guildId))
        *push.mutable_guild() = ToDto(*guild);
    return push;
}

GuildAccountPush GuildRules::AccountPushOf(int accountId) const
{
    GuildAccountPush push;
    push.set_guild_id(_store.GuildOf(accountId));
    *push.mutable_role() = ToDto(RoleOf(accountId));
    return push;
}

// Works on its own copy, so a refusal halfway leaves the caller's guild as it was. Id, Type and
// Tag pass through unchanged.
StoredGuild GuildRules::Settle(StoredGuild guild, const GuildChangeSettingsRequest& settings) const
{
    NameCheck name = _names.Check(NameKind::Guild, settings.name(), guild.Id);
    if (!name)
        throw Refusal(NOT_ALLOWED, name.Refusal);
    guild.Name = std::move(name.Name);
    guild.Description = Trimmed(settings.description());
    guild.Locale = Trimmed(settings.locale());
    guild.ApplicationOnly = settings.application_only();

    // The size is measured after trimming and in bytes, so letters outside ASCII use up more of
    // the limit.
    if (guild.Description.size() > MaxDescriptionSize || !ShownText::IsPlain(guild.Description, true))
        throw Refusal(NOT_ALLOWED, "A guild's description is too long or holds control characters.");
    if (!IsLocaleName(guild.Locale))
        throw Refusal(NOT_ALLOWED, "The guild's language is not known.");

    // The request's list replaces the old one. One forbidden sticker refuses the whole change,
    // while repeats are dropped: 5, 2, 5 is kept as 5, 2.
    guild.Stickers.clear();
    for (const int sticker : settings.stickers()) {
        const bool allowed =
            std::ranges::find(_configuration->AllowedStickers, sticker) != _configuration->AllowedStickers.end();
        if (!allowed)
            throw Refusal(NOT_ALLOWED, "That sticker is not allowed.");
        if (std::ranges::find(guild.Stickers, sticker) == guild.Stickers.end())
            guild.Stickers.push_back(sticker);
    }
    return guild;
}

// "Harbour Folk" gives HARB, or HARB2 if that is taken, then HARB3 and so on. The number comes on
// top of the four characters. The tag is not reserved, so insert the guild before asking for
// another.
std::string GuildRules::NewTag(const std::string& name) const
{
    std::string stem;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) && stem.size() < TagSize)
            stem += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // Short stems are filled up to two characters: "A" becomes AG, and a name without a usable
    // character becomes GG.
    while (stem.size() < 2)
        stem += 'G';
    if (!_store.TagTaken(stem))
        return stem;
    for (int number = 2;; ++number) {
        const std::string tag = stem + std::to_string(number);
        if (!_store.TagTaken(tag))
            return tag;
    }
}

} // namespace Zavrinto::Server
