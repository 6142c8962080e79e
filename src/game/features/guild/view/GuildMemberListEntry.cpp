/*
 * Fills one row of a guild list and turns the clicks on it into guild requests. Init stores the
 * row's player, role and callback and works out from rank and permissions which buttons show; the
 * click handlers then act on those stored values, so Init has to run first. The handlers only send
 * and leave the row as it is. Leaving the guild also runs the stored callback.
 */
#include "game/features/guild/view/GuildMemberListEntry.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/features/guild/IAuthorizationService.h"
#include "game/features/guild/IGuildDataProvider.h"
#include "game/features/guild/IGuildService.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/DefaultButton.h"
#include "schema/guild.pb.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

namespace {

// Looked up again on each call, so Init and OnPromote each see the player's role of that moment.
// Null means no role is known.
const RoleDefinition* OwnRole()
{
    return DPL::GuildDataProvider().GuildRoleDefinition().get();
}

} // namespace

// Rows come from a pool, so this sets the state of each button and group anew, including the
// hidden ones; anything skipped here would carry over from the row's last use.
void GuildMemberListEntry::Init(const GuildVO& guild, const GuildConfigurationDefinition* configuration,
                                const RoleDefinition* role, int playerId, const std::string& name, bool isMember,
                                bool applications, Engine::Callback<> closed)
{
    _playerId = playerId;
    _closed = std::move(closed);
    _role = role;

    const bool own = playerId == _portalService->CurrentAccountId();
    // A null role, which applications pass, makes this false. That hides kick, promote and demote,
    // and lets the demote line below read `role` without a null check of its own.
    const bool lower = role && _authorization->IsLowerRank(role);
    const bool memberRow = isMember && !applications;
    const bool mayChangeRoles = _authorization->HasPermission(GuildActionEnum::ROLE_CHANGE);
    const RoleDefinition* ownRole = OwnRole();
    // The role that OnPromote would give. Null when the player has no role or holds the lowest
    // one, and then promotion is not offered.
    const RoleDefinition* belowOwn = ownRole ? ownRole->LowerRank : nullptr;

    // The name is a player's own text, so markup in it must show as typed.
    nameText->SetRichText(false);
    nameText->SetText(name);
    roleText->SetText(role ? role->DefinitionId : std::string());

    leaveButton->Object().SetActive(own && guild.Type != SYSTEM);
    playerActions->SetActive(memberRow && own);
    memberActions->SetActive(memberRow && !own);
    applicationActions->SetActive(applications && _authorization->HasPermission(GuildActionEnum::MANAGE_APPLICATIONS));
    kickButton->Object().SetActive(lower && _authorization->HasPermission(GuildActionEnum::KICK));
    promoteButton->Object().SetActive(lower && mayChangeRoles && belowOwn &&
                                      _authorization->IsLowerRank(belowOwn, role));
    demoteButton->Object().SetActive(lower && mayChangeRoles && role->LowerRank);
    // A full guild cannot accept: with a maximum of 50, the button shows at 49 members and hides
    // at 50. Without a configuration the limit is unknown and the button stays hidden.
    acceptButton->Object().SetActive(configuration && guild.MembersCount < configuration->MaxMembersCount);
}

void GuildMemberListEntry::OnEnable()
{
    leaveButton->OnClick.Add(this, &GuildMemberListEntry::OnLeave);
    kickButton->OnClick.Add(this, &GuildMemberListEntry::OnKick);
    promoteButton->OnClick.Add(this, &GuildMemberListEntry::OnPromote);
    demoteButton->OnClick.Add(this, &GuildMemberListEntry::OnDemote);
    acceptButton->OnClick.Add(this, &GuildMemberListEntry::OnAccept);
    rejectButton->OnClick.Add(this, &GuildMemberListEntry::OnReject);
}

void GuildMemberListEntry::OnDisable()
{
    for (DefaultButton* button : {leaveButton.Get(), kickButton.Get(), promoteButton.Get(), demoteButton.Get(),
                                  acceptButton.Get(), rejectButton.Get()}) {
        if (button)
            button->OnClick.RemoveAll(this);
    }
}

void GuildMemberListEntry::OnLeave()
{
    _guildService->SendLeaveGuildRequest();
    // The callback closes the popup, which gives this row back to the pool while the call is still
    // running, so it runs from a local copy and not from the member.
    const Engine::Callback<> closed = _closed;
    closed();
}

void GuildMemberListEntry::OnKick()
{
    _guildService->SendKickFromGuildRequest(_playerId);
}

void GuildMemberListEntry::OnPromote()
{
    // Promotion goes straight to the role below the player's own, not one step up from the
    // member's role.
    const RoleDefinition* ownRole = OwnRole();
    if (ownRole && ownRole->LowerRank)
        _guildService->SendPromoteRequest(_playerId, *ownRole->LowerRank);
}

void GuildMemberListEntry::OnDemote()
{
    // Demotion goes one step down from the role that Init stored. A null role or the lowest one
    // sends nothing.
    if (_role && _role->LowerRank)
        _guildService->SendDemoteRequest(_playerId, *_role->LowerRank);
}

void GuildMemberListEntry::OnAccept()
{
    _guildService->SendApplicationAcceptRequest(_playerId);
}

void GuildMemberListEntry::OnReject()
{
    _guildService->SendApplicationRejectRequest(_playerId);
}

} // namespace Zavrinto::Game
