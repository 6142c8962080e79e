/*
 * Shows the wall of the player's guild and lets a permitted role write on it. Opening, new initial
 * data and an update of the player's guild each send a request for the list, and the rows are
 * drawn only in OnWallUpdated, when the answer arrives. Sending a notice posts the text and
 * empties the field without adding a row.
 */
#include "game/features/guild/view/GuildMessagesPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/features/guild/IAuthorizationService.h"
#include "game/features/guild/IGuildDataProvider.h"
#include "game/features/guild/IGuildService.h"
#include "game/features/guild/view/GuildMessageListEntry.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/ActivatableButton.h"
#include "zavcore/ui/UiPool.h"

#include <algorithm>

namespace Zavrinto::Game {

namespace {

bool IsPlayersGuild(const GuildPtr& guild)
{
    const GuildPtr own = DPL::GuildDataProvider().GuildVO();
    return guild && own && guild->EntityId == own->EntityId;
}

} // namespace

void GuildMessagesPopupPresenter::OnLoaded()
{
    sendButton->OnClick.Add(this, &GuildMessagesPopupPresenter::OnSend);
}

void GuildMessagesPopupPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    Subscribe(this, &GuildMessagesPopupPresenter::OnGuildUpdated);
    Subscribe(this, &GuildMessagesPopupPresenter::OnWallUpdated);
    // Read once for each opening. OnWallUpdated reuses the stored value for the input, the send
    // button and the remove button, so they agree with each other.
    _hasMessagesRole = _authorization->HasPermission(GuildActionEnum::MANAGE_INTERNAL_MESSAGES);
    messageInput->SetText({});
    messageInput->SetInteractable(_hasMessagesRole);
    sendButton->SetInteractable(_hasMessagesRole);
    sendButton->SetInteractable(_hasMessagesRole, true);
    _guildService->SendListGuildMessagesRequest();
}

void GuildMessagesPopupPresenter::OnSetInitialData()
{
    _guildVO = UiData().GuildVO;
    _guildService->SendListGuildMessagesRequest();
}

void GuildMessagesPopupPresenter::OnClosed()
{
    _uiPool->ReturnAllPooledChildren(messagesContentRoot.Get());
    UiPresenterKestro::OnClosed();
}

void GuildMessagesPopupPresenter::OnGuildUpdated(const GuildMessages::GuildUpdatedMessage& message)
{
    // Updates of other guilds are skipped, since they cannot change this wall.
    if (IsPlayersGuild(message.GuildVO))
        _guildService->SendListGuildMessagesRequest();
}

void GuildMessagesPopupPresenter::OnWallUpdated(const GuildMessages::GuildMessagesUpdatedMessage& message)
{
    // The wall is always the player's own guild's.
    if (!IsPlayersGuild(_guildVO))
        return;

    _uiPool->ReturnAllPooledChildren(messagesContentRoot.Get());
    messageInput->SetInteractable(_hasMessagesRole);
    sendButton->SetInteractable(_hasMessagesRole);
    sendButton->SetInteractable(_hasMessagesRole, true);

    std::vector<GuildMessageVO> messages = message.Messages;
    // Ascending dates put the newest notice last. The sort is stable, so notices with equal dates
    // keep the order in which they came, and it works on a copy because the message is const.
    std::ranges::stable_sort(messages, {}, [](const GuildMessageVO& entry) { return entry.CreationDate; });
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // With three notices only index 2 counts as newest, and only that row can get the remove
        // button, as the removal request always takes the last one.
        const bool newest = i + 1 == messages.size();
        _uiPool->Get<GuildMessageListEntry>(listEntryTemplate, *messagesContentRoot)
            .Init(messages[i], newest && _hasMessagesRole);
    }
    scrollView->SetNormalizedPosition({0, 0});
}

void GuildMessagesPopupPresenter::OnSend()
{
    // Taken as a copy before the field is emptied below. An empty field sends nothing.
    const std::string text = messageInput->GetText();
    if (text.empty())
        return;
    _guildService->SendAddGuildMessagesRequest(text);
    messageInput->SetText({});
}

} // namespace Zavrinto::Game
