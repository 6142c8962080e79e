/*
 * Lists a guild's members or its applications, one pooled row for each. The popup first draws
 * whatever list the guild from its opening data already carries and asks the service for a fresh
 * one; the answer comes back as a hub message, replaces `_guildVO` and rebuilds the rows. A pushed
 * guild update only triggers another request, while a change of role redraws from the data
 * provider's guild. Rows report back through OnRowClosed once the player has left the guild.
 */
#include "game/features/guild/view/GuildMembersPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/features/guild/IGuildDataProvider.h"
#include "game/features/guild/IGuildService.h"
#include "game/features/guild/view/GuildMemberListEntry.h"
#include "game/integration/localization/Loca.h"
#include "game/shell/DPL.h"
#include "zavcore/localization/LocaKeys.h"
#include "zavcore/ui/UiPool.h"

namespace Zavrinto::Game {

namespace Texts = Core::LocaKeys::Base::Guild;

namespace {

// Compares ids and not pointers, because updates replace the guild object. A missing guild on
// either side counts as not the player's.
bool IsPlayersGuild(const GuildPtr& guild)
{
    const GuildPtr own = DPL::GuildDataProvider().GuildVO();
    return guild && own && guild->EntityId == own->EntityId;
}

} // namespace

void GuildMembersPopupPresenter::OnLoaded()
{
    _configurationDefinition = _guildService->GetGuildConfigurationDefinition();
}

void GuildMembersPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    Subscribe(this, &GuildMembersPopupPresenter::OnGuildUpdated);
    Subscribe<GuildMessages::GuildMembersUpdatedMessage>(
        this, [this](const GuildMessages::GuildMembersUpdatedMessage& message) {
            // Both kinds of list are subscribed to, and the mode is read when the message arrives,
            // so an answer for the list that is not on show is ignored.
            if (!UiData().Applications)
                OnListUpdated(message.GuildVO);
        });
    Subscribe<GuildMessages::GuildApplicationsUpdatedMessage>(
        this, [this](const GuildMessages::GuildApplicationsUpdatedMessage& message) {
            if (UiData().Applications)
                OnListUpdated(message.GuildVO);
        });
    Subscribe<GuildMessages::GuildRoleUpdatedMessage>(this, &GuildMembersPopupPresenter::OnRoleUpdated);
}

void GuildMembersPopupPresenter::OnSetInitialData()
{
    _guildVO = UiData().GuildVO;
    titleText->SetText(Loca::GetText(UiData().Applications ? Texts::ApplicationsTitle : Texts::MembersTitle));
    // Shows a list that is already loaded without waiting for the server; if there is none, this
    // only clears the rows until the answer to the request below arrives.
    Rebuild();
    RequestList();
}

void GuildMembersPopupPresenter::OnClosed()
{
    _uiPool->ReturnAllPooledChildren(membersContentRoot.Get());
    UiPresenterKestro::OnClosed();
}

void GuildMembersPopupPresenter::RequestList()
{
    if (!_guildVO)
        return;
    if (UiData().Applications)
        _guildService->SendApplicationsRequest(*_guildVO);
    else
        _guildService->SendMembersRequest(*_guildVO);
}

void GuildMembersPopupPresenter::OnGuildUpdated(const GuildMessages::GuildUpdatedMessage& message)
{
    // A push brings the guild without its lists.
    if (!_guildVO || !message.GuildVO || message.GuildVO->EntityId != _guildVO->EntityId)
        return;
    // No rebuild here: the new object has no lists, so it would empty the popup until the answer
    // comes. The old rows stay up meanwhile.
    _guildVO = message.GuildVO;
    RequestList();
}

void GuildMembersPopupPresenter::OnListUpdated(const GuildPtr& guild)
{
    // Answers for another guild can arrive while this popup is open; taking one over would swap
    // the guild on show.
    if (!_guildVO || !guild || guild->EntityId != _guildVO->EntityId)
        return;
    _guildVO = guild;
    Rebuild();
}

void GuildMembersPopupPresenter::OnRoleUpdated()
{
    // The row buttons depend on the player's role in their own guild, so other guilds need no
    // redraw. Rebuilding runs Init on each row, which checks the permissions again.
    if (!IsPlayersGuild(_guildVO))
        return;
    _guildVO = DPL::GuildDataProvider().GuildVO();
    Rebuild();
}

void GuildMembersPopupPresenter::Rebuild()
{
    // Cleared ahead of the checks below, so that a missing guild or list leaves an empty popup and
    // not the rows of the previous one.
    _uiPool->ReturnAllPooledChildren(membersContentRoot.Get());
    if (!_guildVO)
        return;
    const bool isMember = IsPlayersGuild(_guildVO);
    const Engine::Callback<> closed{this, &GuildMembersPopupPresenter::OnRowClosed};

    if (UiData().Applications) {
        if (!_guildVO->GuildApplicationsVO)
            return;
        // Applicants hold no role yet. The null role leaves the role text empty and hides the rank
        // buttons in Init.
        for (const GuildApplicationVO& application : *_guildVO->GuildApplicationsVO)
            _uiPool->Get<GuildMemberListEntry>(listEntryTemplate, *membersContentRoot)
                .Init(*_guildVO, _configurationDefinition, nullptr, application.PlayerId, application.Name, isMember,
                      true, closed);
        return;
    }
    if (!_guildVO->GuildMembersVO)
        return;
    const IGameDefinitionDataProvider& definitions = DPL::GameDefinitionDataProvider();
    for (const GuildMemberVO& member : *_guildVO->GuildMembersVO) {
        // A member without a role id is still listed, just with a null role and so without rank
        // buttons.
        const RoleDefinition* role =
            member.RoleDefinitionId ? definitions.Get<RoleDefinition>(*member.RoleDefinitionId) : nullptr;
        _uiPool->Get<GuildMemberListEntry>(listEntryTemplate, *membersContentRoot)
            .Init(*_guildVO, _configurationDefinition, role, member.PlayerId, member.Name, isMember, false, closed);
    }
}

void GuildMembersPopupPresenter::OnRowClosed()
{
    // The action may close the popup that opened this one; take a copy before closing ends our record.
    const Engine::Callback<> leave = UiData().OnLeaveAction;
    Close();
    leave();
}

} // namespace Zavrinto::Game
